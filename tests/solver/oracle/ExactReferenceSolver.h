#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/search/ExactSearch.h"

// The reference for the exact search: breadth-first search on the board
// model itself, every move explored, states told apart by their whole cell
// codes in an ordered map. Slow on purpose; it has to be obviously right.
namespace Oracle {

struct ExactReferenceResult {
  enum class EEnd { Solved, NoSolution, MoveLimit, OutOfBudget, NoRedBlock };
  EEnd end = EEnd::NoRedBlock;
  int moves = 0;
  std::vector<DataOfBoard::BoardSnapshotPtr> chain;
};

// Gives up (OutOfBudget) once more than `maxStates` states were met.
ExactReferenceResult SolveExactly(const DataOfBoard::BoardData& board, int maxMoves, size_t maxStates);

// The exact search's outcome for the same end (a board without a red block
// is unsearchable there).
EExactOutcome OutcomeOf(ExactReferenceResult::EEnd end);

}  // namespace Oracle
