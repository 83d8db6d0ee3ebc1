#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "solver/core/SearchBoard.h"
#include "solver/search/SearchDelegates.h"

// Derives the children of one state the way the breadth-first search orders
// them: blocks in block order, directions Left, Right, Up, Down, slides of
// 1, 2, 3 … cells. Each slide result is examined at once: whether it is a
// goal, and whether it is worth expanding (the red block moved, or some block
// can slide further along an axis than in the parent state).
//
// The goals and the filter that the tools use are recognised and run on the
// grid directly; any other delegate is handed a real snapshot or board.
class ChildExpander {
 public:
  struct SlideResult {
    int32_t hash = 0;
    SearchBoard::Anchor anchor = 0;  // where the moved block's top-left cell ends up
    uint8_t block = 0;               // index in the search's blocks
    GlobalDefine::EMoveDir dir = GlobalDefine::EMoveDir::None;
    uint8_t distance = 0;
    bool keep = false;
  };

  ChildExpander(SearchBoard& board, const CheckGoalDelegate& goal, const BlockMoveFilterDelegate& filter);

  // Appends the parent's slide results to `out` in order and answers true
  // when the last of them is a goal (nothing is derived after a goal). The
  // board holds the goal state then; otherwise it holds the parent.
  bool Expand(std::span<const SearchBoard::Anchor> parent, std::vector<SlideResult>& out);

  SearchBoard& Board() { return mBoard; }

 private:
  enum class GoalKind { RedFindExit, RedLeftAndBlocked, Other };
  enum class FilterKind { None, RedNotMove, Other };

  bool IsGoal() const;
  int FirstRedBlock() const;
  // Whether some block has more room along an axis than before `moved` left
  // `origin`. Only the moved block's cross axis and the blocks next to the
  // cells it vacated can have gained: room grows only where a blocking cell
  // empties, and sliding along an axis keeps a block's own room on that axis.
  bool RoomGrew(size_t moved, GlobalDefine::EMoveDir dir, SearchBoard::Anchor origin) const;
  bool Gained(size_t block, bool horizontal) const;
  void ApplyFilter();

  SearchBoard& mBoard;
  const CheckGoalDelegate& mGoal;
  const BlockMoveFilterDelegate& mFilter;
  GoalKind mGoalKind = GoalKind::Other;
  FilterKind mFilterKind = FilterKind::None;
  int mExitRowStart = -1;
  std::vector<uint8_t> mOrder;
  std::vector<SearchBoard::AxisRoom> mParentRoom;
  std::vector<bool> mMayMove;
  std::vector<bool> mNeedsRoom;
  // A board without a red block fails every goal test of a search; saying so
  // once is enough.
  mutable bool mToldNoRed = false;
};
