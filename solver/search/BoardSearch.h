#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/search/ChildExpander.h"
#include "solver/core/SearchBoard.h"
#include "solver/search/SearchDelegates.h"
#include "solver/search/VisitedHashSet.h"

// What one search did, for tools and benchmarks.
struct SearchStats {
  // Every slide result examined (the goal test ran on each).
  uint64_t mSlideResults = 0;
  // States whose children were derived.
  uint64_t mExpanded = 0;
  // Distinct hashes in the visited set at the end.
  size_t mVisited = 0;
  size_t mLargestFrontier = 0;
  // Derivation passes run (tree levels below the root).
  int mPasses = 0;
  // Bytes held by the visited set, the frontiers and the tree links at the
  // largest.
  size_t mPeakBytes = 0;
};

// The pruned breadth-first search behind AutomaticBoardBuilder's solver.
//
// One tree level is one move. Each pass derives, parent by parent in
// frontier order, every slide result of every block (ChildExpander): a goal
// ends the search at once; a state in which neither the red block moved nor
// any block gained room is not expanded but marked visited; the others become
// the next frontier unless their hash was visited already. Breadth-first
// order makes the first goal met one of the shortest within that pruning,
// and the fixed order of parents, blocks, directions and distances makes it
// the same goal every time. Between passes a frontier state that the hash
// library knows to be unsolvable proves the start unsolvable too, and states
// at the move limit are dropped.
//
// The tree is kept as links only (parent, block, direction, distance: eight
// bytes a state), while full states live just for the frontier being expanded
// and the one being built; the solution chain is replayed from the links.
//
// A BoardSearch may be reused for many searches on one thread (its buffers
// stay allocated); different threads need their own.
class BoardSearch {
 public:
  // As AutomaticBoardBuilder::CalculateBoardMoves.
  std::unique_ptr<DataOfBoard::BoardData> Run(const DataOfBoard::BoardData& oriBoard, int maxSteps,
                                              std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves,
                                              const CheckGoalDelegate& checkGoalFunction,
                                              const BlockMoveFilterDelegate& blockMoveFilter);

  const SearchStats& Stats() const { return mStats; }

 private:
  struct Link {
    uint32_t parent = 0;
    uint8_t block = kRootBlock;
    GlobalDefine::EMoveDir dir = GlobalDefine::EMoveDir::None;
    uint8_t distance = 0;
  };
  struct Frontier {
    std::vector<SearchBoard::Anchor> states;  // BlockCount() anchors per entry
    std::vector<int32_t> hashes;
    std::vector<uint32_t> links;
    std::vector<int32_t> steps;  // move count from the start
    size_t Size() const { return hashes.size(); }
    void Clear();
    size_t Bytes() const;
  };
  static constexpr uint8_t kRootBlock = 0xFF;

  // Derives mNext from mCurrent; true when a goal was met, whose link and
  // move count are then in the out parameters.
  bool DerivePass(ChildExpander& expander, uint32_t& goalLink, int32_t& goalSteps);
  uint32_t AddLink(size_t parent, const ChildExpander::SlideResult& child);
  int32_t StepsOf(size_t parent, const ChildExpander::SlideResult& child) const;
  void Keep(size_t parent, const ChildExpander::SlideResult& child, size_t blockCount);
  void DropStatesAtLimit(int maxSteps, size_t blockCount);
  std::unique_ptr<DataOfBoard::BoardData> Solution(SearchBoard& board, const DataOfBoard::BoardSnapshotPtr& start,
                                                   uint32_t goalLink, int32_t goalSteps,
                                                   std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves);
  void NoteMemory();

  SearchStats mStats;
  VisitedHashSet mVisited;
  std::vector<Link> mLinks;
  Frontier mCurrent;
  Frontier mNext;
  std::vector<ChildExpander::SlideResult> mResults;
};
