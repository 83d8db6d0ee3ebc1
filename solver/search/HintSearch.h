#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardMoves.h"
#include "board/BoardSnapshot.h"

// The shortest way on from any position of a play, for a hint that takes
// over from where the player is.
//
// The exact search runs to a growing move limit, one limit per slice: 8
// moves, then twice as many, and so on up to a bound on the distance, with
// the states of every slice taken from one budget. With the limit tight the
// search skips every state that cannot reach the exit in time, so the early
// slices cost little, and a solution found within a limit is a shortest
// one because the limit before it held none. A slice is where a worker
// checks for cancelling and where a build without threads hands the frame
// back.
//
// The bound: every counted move of a play can be undone in one move, so a
// position m moves from a start whose solution has s moves is at most m + s
// moves from the exit.
//
// Given the states of the level's stored shortest solution, each of them is
// known to be exactly as far from the exit as the path says: meeting one
// gives a way on of known length and a tighter limit at once (see
// ExactSearchLimits::shortestPath). The slices are then 8 moves, two more
// than the stored solution (most positions of a play are no farther), and
// the bound.
class HintSearch {
 public:
  enum class EStatus {
    Running,
    Solved,
    // The budget ran out before a solution was found.
    OverBudget,
    // Every state reachable was seen; none wins (not from a legal play).
    NoSolution,
  };

  struct Budget {
    uint64_t mMaxStates = 20'000'000;
    int mMaxMoves = 100;
  };

  static constexpr int kFirstLimit = 8;
  static constexpr int kPastStored = 2;

  HintSearch(const DataOfBoard::BoardData& from, int distanceBound, Budget budget);
  // `shortestPath`: the states of a shortest solution of a board of the
  // same blocks (the level's start and its stored solution), in order.
  HintSearch(const DataOfBoard::BoardData& from, int distanceBound, Budget budget,
             std::vector<DataOfBoard::BoardSnapshotPtr> shortestPath);

  // The states a solution passes through from `start`, the start first;
  // empty when a move of it cannot be made.
  static std::vector<DataOfBoard::BoardSnapshotPtr> PathOf(const DataOfBoard::BoardSnapshot& start,
                                                           const DataOfBoard::BoardMoves& solution);

  // One slice; the status after it.
  EStatus Step();
  // Slices until the end or until a stop is requested (then Running).
  EStatus Run(std::stop_token stop = {});

  EStatus Status() const { return mStatus; }
  // The moves from the position, when solved.
  const std::shared_ptr<const DataOfBoard::BoardMoves>& Solution() const { return mSolution; }
  uint64_t StatesVisited() const { return mStates; }
  int Slices() const { return mSlices; }

 private:
  int NextLimit() const;

  std::unique_ptr<DataOfBoard::BoardData> mFrom;
  std::vector<DataOfBoard::BoardSnapshotPtr> mPath;
  Budget mBudget;
  int mCap;
  int mLimit;
  EStatus mStatus = EStatus::Running;
  std::shared_ptr<const DataOfBoard::BoardMoves> mSolution;
  uint64_t mStates = 0;
  int mSlices = 0;
};
