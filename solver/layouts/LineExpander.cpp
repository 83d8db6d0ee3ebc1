/*
 * Builds, once per board, the per-block tables that Expand reads. The start state is encoded and
 * decoded again so that each block's cells can be shifted back by its own col and row fields,
 * leaving its shape for fields of zero. The codec is held by reference and must outlive the
 * expander.
 */
#include "solver/layouts/LineExpander.h"

#include "board/GlobalDefine.h"

LineExpander::LineExpander(const SearchBoard& board, const ExactStateCodec& codec, const std::vector<uint64_t>& marks)
    : mCodec(codec) {
  using EMoveDir = GlobalDefine::EMoveDir;
  const size_t count = board.BlockCount();
  mBlocks.resize(count);
  mMask.resize(count);
  mCol.resize(count);
  mRow.resize(count);
  // The grid has a border: cell (r, c) of the board is grid cell
  // (r + 1) * stride + c + 1.
  const int stride = board.Col() + 1;
  // With 6 columns the stride is 7: grid cell 25 is row 25 / 7 - 1 = 2 and column 25 % 7 - 1 = 3,
  // so bit 19.
  const auto bitOf = [&](int cell) { return (cell / stride - 1) * 8 + cell % stride - 1; };
  codec.DecodeFields(codec.Encode<Key>(board.StartState()), [&](size_t i, int col, int row) {
    const SearchBoard::Block& block = board.BlockAt(i);
    Block& shape = mBlocks[i];
    for (const int offset : board.CellsOf(block)) shape.origin |= uint64_t{1} << bitOf(board.StartState()[i] + offset);
    shape.origin >>= col + 8 * row;
    shape.lastCol = static_cast<uint8_t>(codec.ColPlaces(i) - 1);
    shape.lastRow = static_cast<uint8_t>(codec.RowPlaces(i) - 1);
    shape.right = codec.Step<Key>(i, EMoveDir::Right);
    shape.down = codec.Step<Key>(i, EMoveDir::Down);
    // With a single place on an axis the mark stays kNoLine, and Expand skips that axis.
    if (shape.lastCol > 0) shape.markH = marks[2 * i];
    if (shape.lastRow > 0) shape.markV = marks[2 * i + 1];
  });
  mReds.assign(board.RedBlocks().begin(), board.RedBlocks().end());
  if (board.ExitCell() >= 0) {
    const int exitRow = board.ExitCell() / stride - 1;
    mExit = uint64_t{1} << (exitRow * 8 + board.Col() - 1);
  }
}
