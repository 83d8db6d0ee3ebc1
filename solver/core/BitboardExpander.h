#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "board/GlobalDefine.h"
#include "solver/core/ExactExpander.h"
#include "solver/core/ExactStateCodec.h"
#include "solver/core/SearchBoard.h"

// The slide results of a packed state, exactly as ExactExpander gives them
// (the same children in the same order, the same goals and the same lower
// bound), for boards of at most 8 x 8 cells, derived from occupancy
// bitboards instead of a grid.
//
// Cell (r, c) is bit 8r + c of a 64-bit board, so row-major order is bit
// order and a block's first cell is its lowest bit. Every block is a shape
// mask at its origin (both fields 0) shifted by col + 8 row. A slide one
// cell left, right, up or down is a shift of the mask by 1 or 8 bits; the
// block's field range (the places where all its cells lie on the board)
// bounds how far it may go, so a shift never wraps into another row or off
// the board, and the slide is free exactly when the shifted mask meets none
// of the other blocks' cells. That is the board model's rule: every cell the
// block enters is inside the grid and empty or its own.
template <typename Key>
class BitboardExpander {
 public:
  using Child = typename ExactExpander<Key>::Child;
  using EMoveDir = GlobalDefine::EMoveDir;

  static bool Fits(const SearchBoard& board) { return board.Row() <= 8 && board.Col() <= 8; }

  BitboardExpander(SearchBoard& board, const ExactStateCodec& codec) : mBoard(board), mCodec(codec) {
    const size_t count = board.BlockCount();
    mBlocks.resize(count);
    mMask.resize(count);
    mCol.resize(count);
    mRow.resize(count);
    const Key startKey = codec.Encode<Key>(board.StartState());
    codec.DecodeFields(startKey, [&](size_t i, int col, int row) {
      mCol[i] = static_cast<uint8_t>(col);
      mRow[i] = static_cast<uint8_t>(row);
    });
    const int stride = board.Col() + 1;
    for (size_t i = 0; i < count; ++i) {
      const SearchBoard::Block& block = board.BlockAt(i);
      Shape& shape = mBlocks[i];
      uint64_t mask = 0;
      for (const int offset : board.CellsOf(block)) {
        const int cell = board.StartState()[i] + offset;
        mask |= uint64_t{1} << ((cell / stride - 1) * 8 + cell % stride - 1);
      }
      shape.origin = mask >> (mCol[i] + 8 * mRow[i]);
      shape.horizontal = block.movesHorizontally;
      shape.vertical = block.movesVertically;
      shape.red = block.red;
      shape.lastCol = static_cast<uint8_t>(codec.ColPlaces(i) - 1);
      shape.lastRow = static_cast<uint8_t>(codec.RowPlaces(i) - 1);
      shape.right = codec.Step<Key>(i, EMoveDir::Right);
      shape.down = codec.Step<Key>(i, EMoveDir::Down);
    }
    for (const uint8_t red : board.RedBlocks()) mReds.push_back(red);
    if (board.ExitCell() >= 0) {
      const int exitRow = board.ExitCell() / stride - 1;
      mExit = uint64_t{1} << (exitRow * 8 + board.Col() - 1);
      mExitRow = ((uint64_t{1} << board.Col()) - 1) << (exitRow * 8);
    }
    // The bound counts blockers only for one straight red block lying in
    // its row (see MovesLeftAtLeast).
    mBoundRed = -1;
    if (mReds.size() == 1) {
      const SearchBoard::Block& red = board.BlockAt(mReds[0]);
      if (red.straightRow && red.movesHorizontally) mBoundRed = mReds[0];
    }
  }

  SearchBoard& Board() { return mBoard; }
  const ExactStateCodec& Codec() const { return mCodec; }

  // Makes the state the grid board's current one (for snapshots) and the
  // parent whose goal test IsGoal answers.
  void Load(Key key) {
    Decode(key);
    mCodec.Decode(key, std::span<SearchBoard::Anchor>(mAnchors.data(), mAnchors.size()));
    mBoard.MoveTo(mAnchors);
  }

  // Whether the state last loaded or expanded is a goal.
  bool IsGoal() const { return mParentGoal; }

  // The lower bound of ExactExpander::MovesLeftAtLeast for the child being
  // visited (or, outside a visit, the state last loaded or expanded).
  int MovesLeftAtLeast() const {
    if (mExit == 0 || mReds.empty()) return 0;
    if (mChildGoal) return 0;
    if (mBoundRed < 0) return 1;
    const auto red = static_cast<size_t>(mBoundRed);
    if (mMoved == red) return 1 + Blockers(mMovedMask, mMoved, mMovedMask);
    if ((mMask[red] & mExitRow) == 0) return 1;
    // A child differs from its parent in one block: the parent's count,
    // taken once, changes by that block alone.
    if (!mParentBlockersKnown) {
      mParentBlockers = Blockers(mMask[red], kNone, 0);
      mParentBlockersKnown = true;
    }
    if (mMoved == kNone) return 1 + mParentBlockers;
    const uint64_t stretch = Stretch(mMask[red]);
    return 1 + mParentBlockers + ((mMovedMask & stretch) != 0) - ((mMask[mMoved] & stretch) != 0);
  }

  // Calls visit(const Child&) for every slide result of the state, in
  // order, until visit answers false; answers whether every child was
  // visited.
  template <typename Visit>
  bool Expand(Key parent, Visit&& visit) {
    Decode(parent);
    uint64_t occupied = 0;
    for (const uint64_t mask : mMask) occupied |= mask;
    if (mOrder.size() != mMask.size()) {
      mOrder.resize(mMask.size());
      for (size_t i = 0; i < mOrder.size(); ++i) mOrder[i] = static_cast<uint8_t>(i);
    }
    SortIntoBlockOrder();
    const bool parentGoal = mParentGoal;
    for (const uint8_t b : mOrder) {
      const Shape& shape = mBlocks[b];
      const uint64_t mask = mMask[b];
      const uint64_t others = occupied & ~mask;
      mMoved = b;
      Child child;
      child.block = b;
      if (shape.horizontal) {
        if (!Slide<-1>(parent, b, EMoveDir::Left, mCol[b], Key{0} - shape.right, mask, others, parentGoal, child, visit) ||
            !Slide<1>(parent, b, EMoveDir::Right, shape.lastCol - mCol[b], shape.right, mask, others, parentGoal, child,
                      visit)) {
          return Done(false);
        }
      }
      if (shape.vertical) {
        if (!Slide<-8>(parent, b, EMoveDir::Up, mRow[b], Key{0} - shape.down, mask, others, parentGoal, child, visit) ||
            !Slide<8>(parent, b, EMoveDir::Down, shape.lastRow - mRow[b], shape.down, mask, others, parentGoal, child,
                      visit)) {
          return Done(false);
        }
      }
    }
    return Done(true);
  }

 private:
  struct Shape {
    uint64_t origin = 0;
    Key right = 0;
    Key down = 0;
    uint8_t lastCol = 0;
    uint8_t lastRow = 0;
    bool horizontal = false;
    bool vertical = false;
    bool red = false;
  };
  static constexpr size_t kNone = SIZE_MAX;

  // The cells from the one right of the red block to the exit.
  uint64_t Stretch(uint64_t redMask) const { return (mExit | (mExit - 1)) & ~((std::bit_floor(redMask) << 1) - 1); }

  // The blocks other than the red one on its way to the exit, with block
  // `moved` at `movedMask`; 0 when the red block is off the exit row.
  int Blockers(uint64_t redMask, size_t moved, uint64_t movedMask) const {
    if ((redMask & mExitRow) == 0) return 0;
    const uint64_t stretch = Stretch(redMask);
    const auto red = static_cast<size_t>(mBoundRed);
    int blockers = 0;
    for (size_t i = 0; i < mMask.size(); ++i) {
      if (i == red) continue;
      blockers += ((i == moved ? movedMask : mMask[i]) & stretch) != 0;
    }
    return blockers;
  }

  void Decode(Key key) {
    mCodec.DecodeFields(key, [&](size_t i, int col, int row) {
      mCol[i] = static_cast<uint8_t>(col);
      mRow[i] = static_cast<uint8_t>(row);
      mMask[i] = mBlocks[i].origin << (col + 8 * row);
    });
    mMoved = kNone;
    mParentBlockersKnown = false;
    mAnchors.resize(mMask.size());
    mParentGoal = mChildGoal = GoalWith(kNone, 0);
  }

  bool Done(bool all) {
    mMoved = kNone;
    mChildGoal = mParentGoal;
    return all;
  }

  // The first red block in block order (the lowest first cell) covers the
  // exit, with block `moved` at `movedMask`.
  bool GoalWith(size_t moved, uint64_t movedMask) const {
    if (mReds.empty() || mExit == 0) return false;
    if (mReds.size() == 1) return ((mReds[0] == moved ? movedMask : mMask[mReds[0]]) & mExit) != 0;
    uint64_t first = 0;
    for (const uint8_t red : mReds) {
      const uint64_t mask = red == moved ? movedMask : mMask[red];
      if (first == 0 || std::countr_zero(mask) < std::countr_zero(first)) first = mask;
    }
    return (first & mExit) != 0;
  }

  // Row-major order of the blocks' first cells; the last parent's order is
  // nearly this one's.
  void SortIntoBlockOrder() {
    for (size_t i = 1; i < mOrder.size(); ++i) {
      const uint8_t block = mOrder[i];
      const uint64_t first = mMask[block] & (0 - mMask[block]);
      size_t j = i;
      while (j > 0 && (mMask[mOrder[j - 1]] & (0 - mMask[mOrder[j - 1]])) > first) {
        mOrder[j] = mOrder[j - 1];
        --j;
      }
      mOrder[j] = block;
    }
  }

  template <int kShift, typename Visit>
  bool Slide(Key parent, uint8_t b, EMoveDir dir, int room, Key step, uint64_t mask, uint64_t others,
             bool parentGoal, Child& child, Visit& visit) {
    child.dir = dir;
    child.key = parent;
    const bool red = mBlocks[b].red;
    for (int distance = 1; distance <= room; ++distance) {
      mask = kShift > 0 ? mask << kShift : mask >> -kShift;
      if ((mask & others) != 0) break;
      child.key += step;
      child.distance = static_cast<uint8_t>(distance);
      mMovedMask = mask;
      child.goal = red ? GoalWith(b, mask) : parentGoal;
      mChildGoal = child.goal;
      if (!visit(static_cast<const Child&>(child))) return false;
    }
    return true;
  }

  SearchBoard& mBoard;
  const ExactStateCodec& mCodec;
  std::vector<Shape> mBlocks;
  std::vector<uint8_t> mReds;
  int mBoundRed = -1;
  uint64_t mExit = 0;
  uint64_t mExitRow = 0;
  // The parent: each block's mask and fields, and its block order.
  std::vector<uint64_t> mMask;
  std::vector<uint8_t> mCol;
  std::vector<uint8_t> mRow;
  std::vector<uint8_t> mOrder;
  std::vector<SearchBoard::Anchor> mAnchors;
  bool mParentGoal = false;
  // The parent's blockers, counted when first asked for.
  mutable int mParentBlockers = 0;
  mutable bool mParentBlockersKnown = false;
  // The child being visited: which block moved, to where, and its goal test.
  size_t mMoved = kNone;
  uint64_t mMovedMask = 0;
  bool mChildGoal = false;
};
