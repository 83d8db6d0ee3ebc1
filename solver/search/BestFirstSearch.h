#pragma once

#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/search/ExactSearch.h"

// A truly shortest solution, found by expanding states in the order of the
// moves made so far plus the lower bound on the moves still needed (the
// bound of ExactSearchLimits::skipBeyondReach), the deepest first among
// equals. A state whose sum exceeds the length of the shortest solution is
// never expanded, so a shallow puzzle in a wide layout is solved from a small
// part of what the breadth-first search must see before it reaches the
// solution's depth; the deepest-first order then finds a solution among the
// states that tie with it without expanding all of them.
//
// The length is exact: every state of a smaller sum is expanded before a
// solution of that length is accepted, and the bound never overestimates.
// Which of several shortest solutions comes back differs from the
// breadth-first search's first one.
//
// Every state met is kept in one table with its distance (about 30 bytes a
// state, against about 11 for the breadth-first search, which keeps only
// three layers in its table), so this search suits the boards where it
// visits far fewer states; ExactStrategy picks. Limits, outcomes and
// statistics mean what they mean for ExactSearch; a move limit skips the
// states that cannot reach a goal within it. Boards whose state does not fit
// one machine word are Unsearchable here.
class BestFirstSearch {
 public:
  static ExactSearchResult Run(const DataOfBoard::BoardData& board, const ExactSearchLimits& limits,
                               std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves);
};
