#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "board/GlobalDefine.h"
#include "solver/core/ExactStateCodec.h"
#include "solver/core/SearchBoard.h"

// Every slide result of a packed state, in the order the breadth-first
// searches use: blocks in block order (row-major order of their anchors),
// directions Left, Right, Up, Down, slides of 1, 2, 3 … cells. Nothing is
// pruned. A slide result carries its key, how it was reached and whether it
// is a goal: the first red block in block order covers the exit.
//
// Slides are reversible (a block can always slide back over the cells it
// just crossed), so the state graph is undirected; searches built on this
// rely on it.
template <typename Key>
class ExactExpander {
 public:
  using Anchor = SearchBoard::Anchor;
  using EMoveDir = GlobalDefine::EMoveDir;

  struct Child {
    Key key = 0;
    uint8_t block = 0;  // index in the search's blocks
    EMoveDir dir = EMoveDir::None;
    uint8_t distance = 0;
    bool goal = false;

    // The block and the axis it slid along, in one byte (for fewer than
    // 127 blocks).
    uint8_t BlockAxis() const {
      return static_cast<uint8_t>(block * 2 + (dir == EMoveDir::Up || dir == EMoveDir::Down ? 1 : 0));
    }
  };

  ExactExpander(SearchBoard& board, const ExactStateCodec& codec) : mBoard(board), mCodec(codec) {
    const size_t count = board.BlockCount();
    mAnchors.resize(count);
    mSteps.resize(count);
    for (size_t i = 0; i < count; ++i) {
      for (const EMoveDir dir : kDirs) mSteps[i][static_cast<size_t>(dir)] = codec.Step<Key>(i, dir);
    }
  }

  SearchBoard& Board() { return mBoard; }
  const ExactStateCodec& Codec() const { return mCodec; }

  // Makes the state the board's current one.
  void Load(Key key) {
    mCodec.Decode(key, std::span<Anchor>(mAnchors));
    // The board holds whatever state came before; only what differs moves.
    mBoard.MoveTo(mAnchors);
  }

  // Whether the board's current state is a goal.
  bool IsGoal() const {
    const std::span<const uint8_t> reds = mBoard.RedBlocks();
    if (reds.empty() || mBoard.ExitCell() < 0) return false;
    uint8_t first = reds[0];
    for (const uint8_t red : reds) {
      if (mBoard.Anchors()[red] < mBoard.Anchors()[first]) first = red;
    }
    return mBoard.CellValue(mBoard.ExitCell()) == static_cast<uint16_t>(first + 1);
  }

  // A lower bound on the moves from the board's current state to a goal: 0
  // at a goal; otherwise the red block has to move, and so has every other
  // block on the cells between it and the exit, when it is a straight block
  // lying in the exit row (it cannot get there any other way).
  int MovesLeftAtLeast() const {
    const std::span<const uint8_t> reds = mBoard.RedBlocks();
    if (reds.empty() || mBoard.ExitCell() < 0) return 0;
    if (IsGoal()) return 0;
    if (reds.size() != 1) return 1;
    const SearchBoard::Block& red = mBoard.BlockAt(reds[0]);
    const int anchor = mBoard.Anchors()[reds[0]];
    const int exit = mBoard.ExitCell();
    const int rowStart = exit - (mBoard.Col() - 1);
    if (!red.straightRow || !red.movesHorizontally || anchor < rowStart || anchor > exit) return 1;
    int blockers = 0;
    uint16_t last = SearchBoard::kEmpty;
    for (int cell = anchor + red.lastOffset + 1; cell <= exit; ++cell) {
      const uint16_t value = mBoard.CellValue(cell);
      if (value != SearchBoard::kEmpty && value != last) ++blockers;
      last = value;
    }
    return 1 + blockers;
  }

  // Calls visit(const Child&) for every slide result of the state, in order,
  // until visit answers false; answers whether every child was visited. The
  // board holds the parent state again afterwards.
  template <typename Visit>
  bool Expand(Key parent, Visit&& visit) {
    Load(parent);
    // A move of another block leaves the red block where it was: its
    // children are goals exactly when the parent is one (only a start can
    // be, the searches stop at the first goal they meet).
    const bool parentGoal = IsGoal();
    // The last state's order is nearly this one's.
    if (mOrder.size() != mBoard.BlockCount()) mBoard.BlockOrder(mOrder);
    mBoard.SortIntoBlockOrder(mOrder);
    for (const uint8_t b : mOrder) {
      const SearchBoard::Block& block = mBoard.BlockAt(b);
      for (const EMoveDir dir : kDirs) {
        const bool horizontal = dir == EMoveDir::Left || dir == EMoveDir::Right;
        if (!(horizontal ? block.movesHorizontally : block.movesVertically)) continue;
        const Anchor origin = mBoard.Anchors()[b];
        const Key step = mSteps[b][static_cast<size_t>(dir)];
        Child child;
        child.key = parent;
        child.block = b;
        child.dir = dir;
        bool carryOn = true;
        while (carryOn && mBoard.TrySlide(b, dir)) {
          child.key += step;
          ++child.distance;
          child.goal = block.red ? IsGoal() : parentGoal;
          carryOn = visit(static_cast<const Child&>(child));
        }
        if (child.distance > 0) mBoard.Replace(b, origin);
        if (!carryOn) return false;
      }
    }
    return true;
  }

 private:
  static constexpr EMoveDir kDirs[] = {EMoveDir::Left, EMoveDir::Right, EMoveDir::Up, EMoveDir::Down};

  SearchBoard& mBoard;
  const ExactStateCodec& mCodec;
  std::vector<Anchor> mAnchors;
  std::vector<uint8_t> mOrder;
  std::vector<std::array<Key, 4>> mSteps;
};
