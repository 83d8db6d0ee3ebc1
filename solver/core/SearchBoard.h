#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "board/BlockMoveableData.h"
#include "board/BoardSnapshot.h"
#include "board/GlobalDefine.h"

// The solver's own picture of a board: the blocks of one search, fixed when
// the search starts, and one grid whose blocks move. A state of the search is
// nothing but the anchor (top-left cell) of every block, so a frontier entry
// costs two bytes per block, and the grid is refilled from those anchors for
// every parent instead of rebuilding cell and block objects.
//
// It follows the board model's rules exactly where the solver can observe
// them: a block is whatever cells share an id in the starting snapshot, with
// the type and colour of its first cell in row-major order; a block slides one
// cell when every cell that would enter new ground finds it inside the grid
// and empty; block order is row-major order of the anchors; a state's hash is
// the snapshot hash of its cell codes.
//
// The grid carries a wall around the board (one shared wall column between
// the end of a row and the start of the next, a wall row above and below), so
// no move or scan needs a bounds check. Cells are numbered in that padded grid:
// cell (r, c) is (r + 1) * (Col + 1) + c + 1, which keeps row-major order.
// A grid value is 0 for an empty cell, block index + 1 for a block, and
// WallValue() for the wall.
class SearchBoard {
 public:
  using Anchor = uint16_t;
  using EMoveDir = GlobalDefine::EMoveDir;

  static constexpr uint16_t kEmpty = 0;

  struct Block {
    uint8_t id = 0;
    uint16_t code = 0;
    bool red = false;
    bool movesHorizontally = false;
    bool movesVertically = false;
    // One unbroken row (or column) of cells: what every straight type is.
    bool straightRow = false;
    bool straightColumn = false;
    // Ranges in mOffsets: every cell, then per direction the cells whose
    // neighbour that way is not the block's own (they meet new ground when
    // the block slides that way).
    uint32_t cellsBegin = 0;
    uint32_t cellsCount = 0;
    int lastOffset = 0;  // of the last cell in row-major order
    std::array<uint32_t, 4> leadBegin{};
    std::array<uint32_t, 4> leadCount{};
  };

  // The free room of a block along each axis: left + right, up + down. The
  // solver's pruning compares these sums between a state and its parent.
  struct AxisRoom {
    uint16_t horizontal = 0;
    uint16_t vertical = 0;
  };

  // The blocks of the snapshot and its state as the current one. A grid too
  // large for 16-bit cell numbers (about 255 x 255) gives a board that
  // Usable() calls false.
  explicit SearchBoard(const DataOfBoard::BoardSnapshot& start);

  bool Usable() const { return mUsable; }
  uint8_t Row() const { return mRow; }
  uint8_t Col() const { return mCol; }
  size_t BlockCount() const { return mBlocks.size(); }
  const Block& BlockAt(size_t index) const { return mBlocks[index]; }
  // Padded cell number of (row, col).
  int CellOf(int row, int col) const { return (row + 1) * mStride + col + 1; }
  int ExitCell() const { return mExitCell; }
  uint16_t WallValue() const { return mWall; }
  // Indices of the red blocks.
  std::span<const uint8_t> RedBlocks() const { return mRedBlocks; }

  // The starting state's anchors.
  std::span<const Anchor> StartState() const { return mStartState; }
  std::span<const Anchor> Anchors() const { return mAnchors; }
  uint16_t CellValue(int cell) const { return mGrid[cell]; }

  // Makes `state` the current one.
  void Load(std::span<const Anchor> state);
  // The same, moving only the blocks whose anchors differ: cheaper when
  // consecutive states are alike, as states met one after another are.
  void MoveTo(std::span<const Anchor> state);
  // Anchors of a snapshot of the same blocks (same ids, codes and shapes);
  // false when the snapshot holds other blocks.
  bool StateOfSnapshot(const DataOfBoard::BoardSnapshot& snapshot, std::span<Anchor> outState) const;

  // One-cell slide of a block; false, changing nothing, when blocked. The
  // type's axes are the caller's to check.
  bool TrySlide(size_t block, EMoveDir dir);
  // Puts a block back at an anchor it left by sliding.
  void Replace(size_t block, Anchor anchor);

  // Block indices in block order: row-major order of their anchors.
  void BlockOrder(std::vector<uint8_t>& outOrder) const;
  // Puts a list of every block index (an earlier block order, say) into
  // block order.
  void SortIntoBlockOrder(std::vector<uint8_t>& order) const;

  AxisRoom RoomOf(size_t block) const;
  // How far the block can slide one way (its count in the free ranges).
  int Steps(size_t block, EMoveDir dir) const;
  // The free ranges of the current state, as the board model computes them,
  // in the given order of block indices.
  std::vector<DataOfBoard::BlockMoveableData> GetAllBlockMoveData(std::span<const uint8_t> order) const;

  // Remembers the current state's text and the hash accumulators at every
  // character of it, so that HashFrom can start at the first changed cell.
  void RecordHashPrefixes();
  // The current state's hash, given that the cells outside
  // [firstChangedCell, lastChangedCell] are as at the last RecordHashPrefixes
  // and the cells inside are the same ones rearranged (one block moved within
  // the stretch).
  int32_t HashFrom(int firstChangedCell, int lastChangedCell);

  // The cell codes of the current state, row-major.
  DataOfBoard::BoardSnapshotPtr CreateSnapshot() const;

  int Delta(EMoveDir dir) const { return mDeltas[static_cast<size_t>(dir)]; }
  std::span<const int> CellsOf(const Block& block) const {
    return {mOffsets.data() + block.cellsBegin, block.cellsCount};
  }
  std::span<const int> LeadOf(const Block& block, EMoveDir dir) const {
    auto d = static_cast<size_t>(dir);
    return {mOffsets.data() + block.leadBegin[d], block.leadCount[d]};
  }

 private:
  void Stamp(size_t block, Anchor anchor, uint16_t value);
  // Writes the decimal codes of the cells from `fromCell` to `lastCell` into
  // mText from `at`, and answers where they end.
  size_t RenderText(int fromCell, int lastCell, size_t at);
  int32_t HashText(size_t from, size_t end, uint32_t a, uint32_t b) const;

  bool mUsable = false;
  uint8_t mRow = 0;
  uint8_t mCol = 0;
  int mStride = 1;
  std::array<int, 4> mDeltas{};
  int mExitCell = -1;
  int mLastCell = 0;
  uint16_t mWall = 1;
  std::vector<Block> mBlocks;
  std::vector<int> mOffsets;
  std::array<int16_t, 256> mIndexOfID{};
  std::vector<uint8_t> mRedBlocks;
  std::vector<Anchor> mStartState;
  std::vector<Anchor> mAnchors;
  std::vector<uint16_t> mGrid;
  std::vector<uint16_t> mEmptyGrid;

  // By grid value: a code's decimal digits packed little-endian (the first
  // digit in the low byte) and their count; the wall has none.
  std::vector<uint64_t> mTokenText;
  std::vector<uint8_t> mTokenLength;
  std::vector<uint8_t> mText;
  std::vector<uint8_t> mParentText;
  size_t mTextLength = 0;
  // At the last RecordHashPrefixes: where each cell's text started, and the
  // two accumulators before each character.
  std::vector<uint32_t> mTextStart;
  std::vector<uint32_t> mPrefixA;
  std::vector<uint32_t> mPrefixB;
};

// The two calls of the search's innermost loop, here so that they inline.

inline bool SearchBoard::TrySlide(size_t block, EMoveDir dir) {
  const Block& b = mBlocks[block];
  const int delta = Delta(dir);
  const int anchor = mAnchors[block];
  const std::span<const int> lead = LeadOf(b, dir);
  for (const int offset : lead) {
    if (mGrid[anchor + offset + delta] != kEmpty) return false;
  }
  // The cells left behind are the ones that lead the opposite way.
  const auto opposite = static_cast<EMoveDir>(static_cast<int>(dir) ^ 1);
  for (const int offset : LeadOf(b, opposite)) mGrid[anchor + offset] = kEmpty;
  const auto value = static_cast<uint16_t>(block + 1);
  for (const int offset : lead) mGrid[anchor + offset + delta] = value;
  mAnchors[block] = static_cast<Anchor>(anchor + delta);
  return true;
}

inline int SearchBoard::Steps(size_t block, EMoveDir dir) const {
  const Block& b = mBlocks[block];
  const int delta = Delta(dir);
  const int anchor = mAnchors[block];
  const auto self = static_cast<uint16_t>(block + 1);
  int best = -1;
  // A cell that leads this way can meet the block's own cells further on
  // only in shapes no type has; they count as free, as for the board model.
  for (const int offset : LeadOf(b, dir)) {
    int cell = anchor + offset + delta;
    int run = 0;
    while ((best < 0 || run < best) && (mGrid[cell] == kEmpty || mGrid[cell] == self)) {
      ++run;
      cell += delta;
    }
    best = run;
    if (best == 0) break;
  }
  return best < 0 ? 0 : best;
}
