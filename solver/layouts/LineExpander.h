#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "solver/core/ExactStateCodec.h"
#include "solver/core/SearchBoard.h"

// The slide results of a packed state line by line, for the layout
// explorer, on boards of at most 8 x 8 cells: the same children in the same
// order as BitboardExpander (blocks by first cell, Left, Right, Up, Down,
// shorter slides first) and the same goal test, but a line (one block along
// one axis) that the caller marks as done is measured and not emitted, and
// nothing is kept for a child but its key.
//
// Cell (r, c) is bit 8r + c of a board; a block is its shape at its origin
// shifted by col + 8 row, and a slide is a shift by 1 or 8 that the block's
// field range keeps from wrapping.
class LineExpander {
 public:
  using Key = uint64_t;

  static bool Fits(const SearchBoard& board) { return board.Row() <= 8 && board.Col() <= 8; }

  // marks[2 b + axis]: the mark of block b's line along that axis (axis 0
  // sideways, 1 up and down).
  LineExpander(const SearchBoard& board, const ExactStateCodec& codec, const std::vector<uint64_t>& marks);

  // Calls emit(childKey, lineMark) for every slide result of the state on a
  // line not in `done`; answers how many slide results the state has, lines
  // done included.
  template <typename Emit>
  uint32_t Expand(Key key, uint64_t done, Emit&& emit) {
    uint64_t occupied = 0;
    uint64_t firsts = 0;
    mCodec.DecodeFields(key, [&](size_t i, int col, int row) {
      const uint64_t mask = mBlocks[i].origin << (col + 8 * row);
      mMask[i] = mask;
      mCol[i] = static_cast<uint8_t>(col);
      mRow[i] = static_cast<uint8_t>(row);
      occupied |= mask;
      firsts |= mask & (0 - mask);
      mByFirst[std::countr_zero(mask)] = static_cast<uint8_t>(i);
    });
    mGoal = GoalNow();
    uint32_t slides = 0;
    for (; firsts != 0; firsts &= firsts - 1) {
      const size_t b = mByFirst[std::countr_zero(firsts)];
      const Block& block = mBlocks[b];
      const uint64_t mask = mMask[b];
      const uint64_t others = occupied & ~mask;
      if (block.markH != kNoLine) {
        const int left = Room<-1>(mask, mCol[b], others);
        const int right = Room<1>(mask, block.lastCol - mCol[b], others);
        slides += static_cast<uint32_t>(left + right);
        if ((done & block.markH) == 0) Emit2(key, block.right, left, right, block.markH, emit);
      }
      if (block.markV != kNoLine) {
        const int up = Room<-8>(mask, mRow[b], others);
        const int down = Room<8>(mask, block.lastRow - mRow[b], others);
        slides += static_cast<uint32_t>(up + down);
        if ((done & block.markV) == 0) Emit2(key, block.down, up, down, block.markV, emit);
      }
    }
    return slides;
  }

  // Whether the state last expanded is a goal: the first red block in block
  // order covers the exit.
  bool IsGoal() const { return mGoal; }

 private:
  // A line a block does not move along; a line without a mark of its own
  // has mark 0 and is never done.
  static constexpr uint64_t kNoLine = UINT64_MAX;

  struct Block {
    uint64_t origin = 0;
    Key right = 0;
    Key down = 0;
    uint64_t markH = kNoLine;
    uint64_t markV = kNoLine;
    uint8_t lastCol = 0;
    uint8_t lastRow = 0;
  };

  // How far the block can slide that way: at most `room` cells, up to the
  // first cell another block holds.
  template <int kShift>
  static int Room(uint64_t mask, int room, uint64_t others) {
    for (int distance = 1; distance <= room; ++distance) {
      mask = kShift > 0 ? mask << kShift : mask >> -kShift;
      if ((mask & others) != 0) return distance - 1;
    }
    return room;
  }

  template <typename Emit>
  static void Emit2(Key key, Key step, int back, int forth, uint64_t mark, Emit& emit) {
    Key child = key;
    for (int d = 0; d < back; ++d) emit(child -= step, mark);
    child = key;
    for (int d = 0; d < forth; ++d) emit(child += step, mark);
  }

  bool GoalNow() const {
    if (mReds.empty() || mExit == 0) return false;
    uint64_t first = 0;
    for (const uint8_t red : mReds) {
      if (first == 0 || std::countr_zero(mMask[red]) < std::countr_zero(first)) first = mMask[red];
    }
    return (first & mExit) != 0;
  }

  const ExactStateCodec& mCodec;
  std::vector<Block> mBlocks;
  std::vector<uint8_t> mReds;
  uint64_t mExit = 0;
  // The state being expanded.
  std::vector<uint64_t> mMask;
  std::vector<uint8_t> mCol;
  std::vector<uint8_t> mRow;
  uint8_t mByFirst[64] = {};
  bool mGoal = false;
};
