/*
 * Gives each block a bit field sized to the places it can stand, then converts between anchors and
 * keys through those fields. Building the packer fixes every shift, mask and step once; packing
 * and unpacking only read them, by block index, so the anchors must follow the index order of the
 * board it was built from. An anchor counts cells on a grid with a border, which is why rows and
 * columns come from dividing by Col + 1 and taking 1 off.
 */
#include "solver/StateKeyPacker.h"

#include <algorithm>
#include <bit>
#include <numeric>

using EMoveDir = GlobalDefine::EMoveDir;

std::optional<StateKeyPacker> StateKeyPacker::For(const SearchBoard& board) {
  if (!board.Usable()) return std::nullopt;
  StateKeyPacker packer;
  packer.mStride = board.Col() + 1;
  const size_t count = board.BlockCount();
  packer.mFields.resize(count);
  packer.mSteps.assign(count * 4, 0);

  std::vector<size_t> byID(count);
  std::iota(byID.begin(), byID.end(), size_t{0});
  std::ranges::sort(byID, [&](size_t a, size_t b) { return board.BlockAt(a).id < board.BlockAt(b).id; });

  const std::span<const SearchBoard::Anchor> start = board.StartState();
  int shift = 0;
  for (const size_t b : byID) {
    const SearchBoard::Block& block = board.BlockAt(b);
    const int anchorRow = start[b] / packer.mStride - 1;
    const int anchorCol = start[b] % packer.mStride - 1;
    // The extents are relative to the anchor, and a cell may lie left of it. Cells (0,0), (1,-1)
    // and (1,0) give lowCol -1, highCol 0 and highRow 1, so a 6 x 6 board leaves 5 columns and 5
    // rows to stand in.
    int lowCol = 0, highCol = 0, highRow = 0;
    for (const int offset : board.CellsOf(block)) {
      const int cell = start[b] + offset;
      lowCol = std::min(lowCol, cell % packer.mStride - 1 - anchorCol);
      highCol = std::max(highCol, cell % packer.mStride - 1 - anchorCol);
      highRow = std::max(highRow, cell / packer.mStride - 1 - anchorRow);
    }
    Field& field = packer.mFields[b];
    field.horizontal = block.movesHorizontally;
    field.vertical = block.movesVertically;
    field.originRow = anchorRow;
    field.originCol = anchorCol;
    // Columns are counted from the leftmost the block's shape allows.
    field.positions = board.Col() - (highCol - lowCol);
    const int rows = board.Row() - highRow;
    uint64_t values = 1;
    if (field.horizontal) values *= static_cast<uint64_t>(field.positions);
    if (field.vertical) values *= static_cast<uint64_t>(rows);
    // The largest value is values - 1: 25 places run from 0 to 24 and take 5 bits, and a single
    // place takes none.
    const int bits = values <= 1 ? 0 : static_cast<int>(std::bit_width(values - 1));
    field.shift = shift;
    field.mask = bits == 0 ? 0 : ((uint64_t{1} << bits) - 1);
    // For a block that moves sideways this becomes its leftmost anchor column, so that field
    // values start at 0.
    field.originCol = field.horizontal ? -lowCol : anchorCol;
    shift += bits;
    if (shift > 64) return std::nullopt;
    // A field without bits can follow when shift is already 64, and shifting by 64 is undefined;
    // such a block has nowhere to slide.
    const Key unit = Key{1} << (bits == 0 ? 0 : field.shift);
    const Key across = field.horizontal ? static_cast<Key>(field.positions) : Key{1};
    if (field.horizontal) {
      packer.mSteps[b * 4 + static_cast<size_t>(EMoveDir::Right)] = unit;
      packer.mSteps[b * 4 + static_cast<size_t>(EMoveDir::Left)] = Key{0} - unit;
    }
    if (field.vertical) {
      // One row down passes a full row of column values: 5 units when there are 5 positions.
      packer.mSteps[b * 4 + static_cast<size_t>(EMoveDir::Down)] = unit * across;
      packer.mSteps[b * 4 + static_cast<size_t>(EMoveDir::Up)] = Key{0} - unit * across;
    }
  }
  packer.mBits = shift;
  return packer;
}

// With 5 positions and origin column 0, a square at row 2, column 3 packs as 3 + 2 * 5 = 13. A
// fixed row or column is not stored or compared.
StateKeyPacker::Key StateKeyPacker::Pack(std::span<const SearchBoard::Anchor> anchors) const {
  Key key = 0;
  for (size_t b = 0; b < mFields.size(); ++b) {
    const Field& field = mFields[b];
    if (field.mask == 0) continue;
    const int row = anchors[b] / mStride - 1;
    const int col = anchors[b] % mStride - 1;
    uint64_t value = 0;
    if (field.horizontal) value = static_cast<uint64_t>(col - field.originCol);
    if (field.vertical) value += static_cast<uint64_t>(row) * (field.horizontal ? field.positions : 1);
    key |= value << field.shift;
  }
  return key;
}

// Undoes Pack: 13 with 5 positions gives row 2 and column 3. The output needs room for every
// block.
void StateKeyPacker::Unpack(Key key, std::span<SearchBoard::Anchor> outAnchors) const {
  for (size_t b = 0; b < mFields.size(); ++b) {
    const Field& field = mFields[b];
    const uint64_t value = field.mask == 0 ? 0 : (key >> field.shift) & field.mask;
    int row = field.originRow;
    int col = field.originCol;
    if (field.horizontal && field.vertical) {
      row = static_cast<int>(value / static_cast<uint64_t>(field.positions));
      col = field.originCol + static_cast<int>(value % static_cast<uint64_t>(field.positions));
    } else if (field.horizontal) {
      col = field.originCol + static_cast<int>(value);
    } else if (field.vertical) {
      row = static_cast<int>(value);
    }
    outAnchors[b] = static_cast<SearchBoard::Anchor>((row + 1) * mStride + col + 1);
  }
}
