/*
 * Holds one padded grid on which a search slides blocks, and hashes a child state without going
 * over the whole board again. The constructor turns a snapshot into blocks, cell offsets and digit
 * tables that stay fixed; afterwards the anchors, the grid and the text and prefix buffers change.
 * Load, MoveTo, TrySlide and Replace keep anchors and grid in step, and the order and room queries
 * read them as they stand. RecordHashPrefixes has to run on the parent state before HashFrom is
 * called for its children, because HashFrom starts from the parent's text and accumulators.
 */
#include "solver/core/SearchBoard.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "board/BlockData.h"

using DataOfBoard::BoardSnapshot;
using DataOfBoard::BoardSnapshotPtr;

namespace {

constexpr GlobalDefine::EMoveDir kDirs[] = {GlobalDefine::EMoveDir::Left, GlobalDefine::EMoveDir::Right,
                                            GlobalDefine::EMoveDir::Up, GlobalDefine::EMoveDir::Down};

constexpr uint32_t kHashSeed = 5381;
// HashText folds accumulator b into a with this factor. Changing it or the seed changes the
// hashes, which have to agree with the snapshot's own.
constexpr uint32_t kHashMultiplier = 1566083941u;

}  // namespace

SearchBoard::SearchBoard(const BoardSnapshot& start) : mRow(start.Row()), mCol(start.Col()), mStride(start.Col() + 1) {
  mIndexOfID.fill(-1);
  // Indexed by the direction's enum value. Opposite directions differ only in the lowest bit,
  // which TrySlide relies on when it flips that bit to find the cells left behind.
  mDeltas = {-1, 1, -mStride, mStride};
  const size_t gridSize = static_cast<size_t>(mRow + 2) * static_cast<size_t>(mStride) + 1;
  // Anchors are 16-bit cell numbers, so a larger grid could not be addressed. Returning here
  // leaves the board without blocks or grid, and mUsable stays false.
  if (!start.HasData() || gridSize > 0xFFFF) return;
  mUsable = true;
  const bool hasCells = mRow > 0 && mCol > 0;
  // With no cells the last cell lies just before the first, so the loop in RecordHashPrefixes does
  // not run at all.
  mLastCell = hasCells ? CellOf(mRow - 1, mCol - 1) : CellOf(0, 0) - 1;
  // The exit is in the last column, in the middle row or the upper of the two middle rows: row 3
  // for both 7 and 8 rows.
  if (hasCells) mExitCell = CellOf(mRow % 2 == 1 ? (mRow - 1) / 2 : mRow / 2 - 1, mCol - 1);

  // A block is every cell carrying its id; the first one met in row-major
  // order is its anchor and gives its type and colour.
  std::vector<std::vector<int>> cellsOf;
  for (int r = 0; r < mRow; ++r) {
    for (int c = 0; c < mCol; ++c) {
      const uint16_t code = start.Code(r, c);
      // The high byte is the id, so a code below 256 has id 0 and counts as empty. That leaves at
      // most 255 blocks, and an index always fits a uint8_t.
      if (code < 256) continue;
      const auto id = static_cast<uint8_t>(code >> 8);
      if (mIndexOfID[id] < 0) {
        mIndexOfID[id] = static_cast<int16_t>(mBlocks.size());
        Block block;
        block.id = id;
        block.code = code;
        block.red = (code & 0x80) != 0;
        const auto type = static_cast<GlobalDefine::EBlockType>(code & 0x7F);
        block.movesHorizontally = DataOfBoard::BlockData::CanMoveHorizontally(type);
        block.movesVertically = DataOfBoard::BlockData::CanMoveVertically(type);
        mBlocks.push_back(block);
        cellsOf.emplace_back();
      }
      cellsOf[mIndexOfID[id]].push_back(CellOf(r, c));
    }
  }

  // One above the largest block value, so a wall can be mistaken neither for a block nor for an
  // empty cell.
  mWall = static_cast<uint16_t>(mBlocks.size() + 1);
  mEmptyGrid.assign(gridSize, mWall);
  for (int r = 0; r < mRow; ++r) {
    for (int c = 0; c < mCol; ++c) mEmptyGrid[CellOf(r, c)] = kEmpty;
  }
  // One entry each for empty, every block and the wall. The wall's length stays 0, so rendering
  // across the end of a row adds no characters.
  mTokenText.assign(mBlocks.size() + 2, 0);
  mTokenLength.assign(mBlocks.size() + 2, 0);
  mTokenText[kEmpty] = '0';
  mTokenLength[kEmpty] = 1;

  for (size_t i = 0; i < mBlocks.size(); ++i) {
    Block& block = mBlocks[i];
    if (block.red) mRedBlocks.push_back(static_cast<uint8_t>(i));
    char digits[5];
    int count = 0;
    // Digits come out last first and are packed in reverse. Code 258 yields 8, 5, 2 and is stored
    // with '2' in the low byte, so on a little-endian machine an eight-byte copy writes "258".
    for (uint32_t rest = block.code; rest != 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
    for (int k = 0; k < count; ++k) mTokenText[i + 1] |= static_cast<uint64_t>(digits[count - 1 - k]) << (8 * k);
    mTokenLength[i + 1] = static_cast<uint8_t>(count);

    const std::vector<int>& cells = cellsOf[i];
    // Cells were collected in row-major order, so the front one is the smallest and no offset is
    // negative.
    const int anchor = cells.front();
    mStartState.push_back(static_cast<Anchor>(anchor));
    block.cellsBegin = static_cast<uint32_t>(mOffsets.size());
    block.cellsCount = static_cast<uint32_t>(cells.size());
    block.lastOffset = cells.back() - anchor;
    block.straightRow = block.straightColumn = true;
    for (size_t k = 0; k < cells.size(); ++k) {
      const int offset = cells[k] - anchor;
      mOffsets.push_back(offset);
      // A row of three has offsets 0, 1, 2; a column of three on 6 columns has 0, 7, 14, the
      // stride being 7. A single cell passes both tests.
      block.straightRow = block.straightRow && offset == static_cast<int>(k);
      block.straightColumn = block.straightColumn && offset == static_cast<int>(k) * mStride;
    }
    for (EMoveDir dir : kDirs) {
      const auto d = static_cast<size_t>(dir);
      const int delta = Delta(dir);
      block.leadBegin[d] = static_cast<uint32_t>(mOffsets.size());
      for (int cell : cells) {
        if (std::find(cells.begin(), cells.end(), cell + delta) == cells.end()) mOffsets.push_back(cell - anchor);
      }
      block.leadCount[d] = static_cast<uint32_t>(mOffsets.size()) - block.leadBegin[d];
    }
  }

  // Five digits at most per cell, and room for the eight-byte stores.
  const size_t textRoom = static_cast<size_t>(mRow) * mCol * 5;
  mText.assign(textRoom + 8, 0);
  mParentText.assign(textRoom + 8, 0);
  mTextStart.assign(gridSize, 0);
  mPrefixA.assign(textRoom + 1, 0);
  mPrefixB.assign(textRoom + 1, 0);
  Load(mStartState);
}

// Writes the value over every cell of the shape without looking at what was there; callers clear
// old places before they fill new ones.
void SearchBoard::Stamp(size_t block, Anchor anchor, uint16_t value) {
  for (int offset : CellsOf(mBlocks[block])) mGrid[anchor + offset] = value;
}

void SearchBoard::Load(std::span<const Anchor> state) {
  // Copying the empty grid restores the walls and clears every block at once, so nothing of the
  // previous state matters here, unlike in MoveTo.
  mGrid = mEmptyGrid;
  mAnchors.assign(state.begin(), state.end());
  for (size_t i = 0; i < mBlocks.size(); ++i) Stamp(i, mAnchors[i], static_cast<uint16_t>(i + 1));
}

void SearchBoard::MoveTo(std::span<const Anchor> state) {
  // All moved blocks leave before any lands: one may land where another was.
  for (size_t i = 0; i < mBlocks.size(); ++i) {
    // mAnchors still holds the old place and must keep it until the second loop, which finds the
    // moved blocks by the same comparison.
    if (mAnchors[i] != state[i]) Stamp(i, mAnchors[i], kEmpty);
  }
  for (size_t i = 0; i < mBlocks.size(); ++i) {
    if (mAnchors[i] == state[i]) continue;
    mAnchors[i] = state[i];
    Stamp(i, mAnchors[i], static_cast<uint16_t>(i + 1));
  }
}

// Matches the snapshot cell by cell in row-major order, the order in which the constructor
// recorded the offsets. On false, outState may already be partly filled.
bool SearchBoard::StateOfSnapshot(const BoardSnapshot& snapshot, std::span<Anchor> outState) const {
  if (!snapshot.HasData() || snapshot.Row() != mRow || snapshot.Col() != mCol || outState.size() != mBlocks.size()) {
    return false;
  }
  std::vector<int> seen(mBlocks.size(), 0);
  for (int r = 0; r < mRow; ++r) {
    for (int c = 0; c < mCol; ++c) {
      const uint16_t code = snapshot.Code(r, c);
      if (code < 256) continue;
      const int index = mIndexOfID[code >> 8];
      if (index < 0) return false;
      const Block& block = mBlocks[index];
      if (seen[index] == 0) {
        // Only a block's first cell has its full code compared; later cells are matched by id and
        // position, just as the constructor takes type and colour from the first cell alone.
        if (code != block.code) return false;
        outState[index] = static_cast<Anchor>(CellOf(r, c));
      }
      const int cell = CellOf(r, c) - outState[index];
      // The count is tested first, so that a block with too many cells does not read past its own
      // offsets.
      if (seen[index] >= static_cast<int>(block.cellsCount) || CellsOf(block)[seen[index]] != cell) return false;
      ++seen[index];
    }
  }
  for (size_t i = 0; i < mBlocks.size(); ++i) {
    // Catches blocks that are absent or have lost cells, which the scan above cannot notice.
    if (seen[i] != static_cast<int>(mBlocks[i].cellsCount)) return false;
  }
  return true;
}

void SearchBoard::Replace(size_t block, Anchor anchor) {
  // Clearing comes first because the old and new places may overlap. The target is not tested for
  // being free.
  Stamp(block, mAnchors[block], kEmpty);
  Stamp(block, anchor, static_cast<uint16_t>(block + 1));
  mAnchors[block] = anchor;
}

void SearchBoard::BlockOrder(std::vector<uint8_t>& outOrder) const {
  // Anchors are distinct and few; an insertion sort beats anything fancier.
  outOrder.resize(mBlocks.size());
  for (size_t i = 0; i < mBlocks.size(); ++i) {
    size_t j = i;
    while (j > 0 && mAnchors[outOrder[j - 1]] > mAnchors[i]) {
      outOrder[j] = outOrder[j - 1];
      --j;
    }
    outOrder[j] = static_cast<uint8_t>(i);
  }
}

// The same insertion sort, but on the list as it stands: when only one block has moved since the
// last order, few entries shift and the pass is close to linear.
void SearchBoard::SortIntoBlockOrder(std::vector<uint8_t>& order) const {
  for (size_t i = 1; i < order.size(); ++i) {
    const uint8_t block = order[i];
    size_t j = i;
    while (j > 0 && mAnchors[order[j - 1]] > mAnchors[block]) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = block;
  }
}

// Steps does not look at the type's axes, so they are checked here; an axis the block cannot move
// along keeps room 0.
SearchBoard::AxisRoom SearchBoard::RoomOf(size_t block) const {
  const Block& b = mBlocks[block];
  AxisRoom room;
  if (b.movesHorizontally)
    room.horizontal = static_cast<uint16_t>(Steps(block, EMoveDir::Left) + Steps(block, EMoveDir::Right));
  if (b.movesVertically)
    room.vertical = static_cast<uint16_t>(Steps(block, EMoveDir::Up) + Steps(block, EMoveDir::Down));
  return room;
}

std::vector<DataOfBoard::BlockMoveableData> SearchBoard::GetAllBlockMoveData(std::span<const uint8_t> order) const {
  std::vector<DataOfBoard::BlockMoveableData> all;
  all.reserve(order.size());
  for (const uint8_t b : order) {
    DataOfBoard::BlockMoveableData data;
    data.mBlockID = mBlocks[b].id;
    if (mBlocks[b].movesHorizontally) {
      data.mLeftSteps = static_cast<uint8_t>(Steps(b, EMoveDir::Left));
      data.mRightSteps = static_cast<uint8_t>(Steps(b, EMoveDir::Right));
    }
    if (mBlocks[b].movesVertically) {
      data.mUpSteps = static_cast<uint8_t>(Steps(b, EMoveDir::Up));
      data.mDownSteps = static_cast<uint8_t>(Steps(b, EMoveDir::Down));
    }
    all.push_back(data);
  }
  return all;
}

// The hash is defined over the codes written in decimal one after the other:
// characters at even positions go to accumulator a, odd ones to b, each as
// acc = acc * 33 ^ character. Writing the digits out first (eight bytes a
// cell, advancing by the digit count) and then running both accumulators
// over the bytes keeps the loop free of the per-cell branches that digit
// counts of 1, 3 or 4 would otherwise cost.
size_t SearchBoard::RenderText(int fromCell, int lastCell, size_t at) {
  // Locals, because byte stores may alias every member as far as the
  // compiler knows.
  uint8_t* const text = mText.data();
  const uint16_t* const grid = mGrid.data();
  const uint64_t* const tokens = mTokenText.data();
  const uint8_t* const lengths = mTokenLength.data();
  for (int cell = fromCell; cell <= lastCell; ++cell) {
    const uint16_t value = grid[cell];
    // Eight bytes are copied whatever the length, and the next cell overwrites the surplus. The
    // caller has to deal with what the last copy leaves behind.
    std::memcpy(text + at, tokens + value, sizeof(uint64_t));
    at += lengths[value];
  }
  return at;
}

int32_t SearchBoard::HashText(size_t from, size_t end, uint32_t a, uint32_t b) const {
  const uint8_t* text = mText.data();
  size_t at = from;
  // Starting at an odd position, one character goes to b first, so that the loops below begin at
  // an even one and pair a with b correctly.
  if (at < end && (at & 1) != 0) b = (b * 33) ^ text[at++];
  for (; at + 3 < end; at += 4) {
    a = (a * 33) ^ text[at];
    b = (b * 33) ^ text[at + 1];
    a = (a * 33) ^ text[at + 2];
    b = (b * 33) ^ text[at + 3];
  }
  for (; at + 1 < end; at += 2) {
    a = (a * 33) ^ text[at];
    b = (b * 33) ^ text[at + 1];
  }
  if (at < end) a = (a * 33) ^ text[at];
  // Unsigned arithmetic wraps modulo 2^32, which the hash depends on; only the result is turned
  // into a signed number.
  return static_cast<int32_t>(a + b * kHashMultiplier);
}

void SearchBoard::RecordHashPrefixes() {
  size_t at = 0;
  for (int cell = CellOf(0, 0); cell <= mLastCell; ++cell) {
    mTextStart[cell] = static_cast<uint32_t>(at);
    const uint16_t value = mGrid[cell];
    std::memcpy(mText.data() + at, &mTokenText[value], sizeof(uint64_t));
    at += mTokenLength[value];
  }
  mTextLength = at;
  // The eight bytes beyond the text are copied too, because HashFrom may restore that many from
  // the very end of the text.
  std::memcpy(mParentText.data(), mText.data(), at + sizeof(uint64_t));
  const uint8_t* const text = mText.data();
  uint32_t* const prefixA = mPrefixA.data();
  uint32_t* const prefixB = mPrefixB.data();
  uint32_t a = kHashSeed;
  uint32_t b = kHashSeed;
  prefixA[0] = a;
  prefixB[0] = b;
  size_t i = 0;
  for (; i + 1 < at; i += 2) {
    a = (a * 33) ^ text[i];
    prefixA[i + 1] = a;
    // Entry k holds the accumulators after k characters, so b is stored here before it takes in
    // character i + 1.
    prefixB[i + 1] = b;
    b = (b * 33) ^ text[i + 1];
    prefixA[i + 2] = a;
    prefixB[i + 2] = b;
  }
  if (i < at) {
    a = (a * 33) ^ text[i];
    prefixA[i + 1] = a;
    prefixB[i + 1] = b;
  }
}

int32_t SearchBoard::HashFrom(int firstChangedCell, int lastChangedCell) {
  // Only the changed cells are written: the text after them is the parent's,
  // at the same places, because the changed stretch holds the same cells
  // rearranged. The stretch is put back afterwards for the next child.
  const size_t from = mTextStart[firstChangedCell];
  // The grid must already hold the child, while mText still holds the parent.
  const size_t changedEnd = RenderText(firstChangedCell, lastChangedCell, from);
  // The last eight-byte store ran past the stretch.
  std::memcpy(mText.data() + changedEnd, mParentText.data() + changedEnd, sizeof(uint64_t));
  // Everything from the first changed character on is hashed again, since each later accumulator
  // value depends on it; only the part before it is saved.
  const int32_t hash = HashText(from, mTextLength, mPrefixA[from], mPrefixB[from]);
  std::memcpy(mText.data() + from, mParentText.data() + from, changedEnd - from);
  return hash;
}

BoardSnapshotPtr SearchBoard::CreateSnapshot() const {
  auto snapshot = std::make_shared<BoardSnapshot>(mRow, mCol);
  std::span<uint16_t> codes = snapshot->MutableData();
  for (int r = 0; r < mRow; ++r) {
    for (int c = 0; c < mCol; ++c) {
      const uint16_t value = mGrid[CellOf(r, c)];
      // Each cell gets its block's stored code, which is that of the block's first cell in the
      // starting snapshot.
      codes[static_cast<size_t>(r) * mCol + c] = value == kEmpty ? 0 : mBlocks[value - 1].code;
    }
  }
  return snapshot;
}
