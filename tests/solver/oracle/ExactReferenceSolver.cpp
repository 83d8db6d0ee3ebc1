/*
 * Solves a board by plain breadth-first search and returns the shortest chain of states to a goal.
 * Each state gets an index: states holds its snapshot, parents the index it was first met from,
 * and seen maps its cell codes to that index. The frontier holds the indices of one depth, so the
 * first goal met needs the fewest moves. OutcomeOf then translates the way the search ended into
 * the exact search's terms.
 */
#include "tests/solver/oracle/ExactReferenceSolver.h"

#include <algorithm>
#include <map>

#include "board/BlockData.h"
#include "board/CellData.h"

using DataOfBoard::BlockData;
using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;
using EMoveDir = GlobalDefine::EMoveDir;

namespace Oracle {

namespace {

using Codes = std::vector<uint16_t>;

Codes CodesOf(const BoardData& board) {
  const BoardSnapshotPtr snapshot = board.CreateSnapshot();
  return Codes(snapshot->Data().begin(), snapshot->Data().end());
}

bool IsGoal(const BoardData& board) {
  const BlockData* red = board.GetRedBlock();
  const DataOfBoard::CellData* exit = board.GetExitCell();
  return red && exit && board.GetBlockIDContainsCell(exit->mRow, exit->mCol) == red->BlockID();
}

}  // namespace

ExactReferenceResult SolveExactly(const BoardData& board, int maxMoves, size_t maxStates) {
  ExactReferenceResult result;
  if (!board.GetRedBlock()) return result;
  // Block order, and so which red block is the first, is that of a board
  // rebuilt from its snapshot.
  if (IsGoal(*BoardData::CreateFromSnapshot(*board.CreateSnapshot()))) {
    result.end = ExactReferenceResult::EEnd::Solved;
    result.chain = {board.CreateSnapshot()};
    return result;
  }
  // Every state met, with the index of the state it was first met from.
  std::vector<BoardSnapshotPtr> states = {board.CreateSnapshot()};
  // The start is entered as its own parent; walking back has to stop at index 0 or it would loop
  // there.
  std::vector<size_t> parents = {0};
  std::map<Codes, size_t> seen = {{CodesOf(board), 0}};
  std::vector<size_t> frontier = {0};
  for (int depth = 0;; ++depth) {
    // This comes before the move limit, so a search that runs dry exactly at the limit reports
    // NoSolution. A start without moves leaves depth 1 with an empty frontier, and moves is 0.
    if (frontier.empty()) {
      result.end = ExactReferenceResult::EEnd::NoSolution;
      result.moves = depth - 1;
      return result;
    }
    if (depth >= maxMoves) {
      result.end = ExactReferenceResult::EEnd::MoveLimit;
      result.moves = depth;
      return result;
    }
    std::vector<size_t> next;
    BoardData parentBoard;
    BoardData child;
    for (const size_t parent : frontier) {
      parentBoard.LoadFromSnapshot(*states[parent]);
      for (const BlockData& block : parentBoard.BlockDic()) {
        for (const EMoveDir dir : {EMoveDir::Left, EMoveDir::Right, EMoveDir::Up, EMoveDir::Down}) {
          const bool horizontal = dir == EMoveDir::Left || dir == EMoveDir::Right;
          if (horizontal ? !BlockData::CanMoveHorizontally(block.Type())
                         : !BlockData::CanMoveVertically(block.Type())) {
            continue;
          }
          // Every direction starts again from the parent. The loop below takes each stop on the
          // way, so a slide of three free cells gives three children, all one move deeper.
          child.LoadFromSnapshot(*states[parent]);
          while (child.TryBlockMove(block.BlockID(), dir)) {
            if (IsGoal(child)) {
              result.end = ExactReferenceResult::EEnd::Solved;
              result.moves = depth + 1;
              result.chain = {child.CreateSnapshot()};
              for (size_t at = parent; at != 0; at = parents[at]) result.chain.push_back(states[at]);
              result.chain.push_back(states[0]);
              std::reverse(result.chain.begin(), result.chain.end());
              return result;
            }
            // The size is the index the state gets from the push_back below, so the order matters.
            if (seen.emplace(CodesOf(child), states.size()).second) {
              next.push_back(states.size());
              states.push_back(child.CreateSnapshot());
              parents.push_back(parent);
              // The start counts too: with maxStates 1 the first new state ends the search, unless
              // it is a goal, which is tested earlier.
              if (states.size() > maxStates) {
                result.end = ExactReferenceResult::EEnd::OutOfBudget;
                return result;
              }
            }
          }
        }
      }
    }
    frontier = std::move(next);
  }
}

EExactOutcome OutcomeOf(ExactReferenceResult::EEnd end) {
  using EEnd = ExactReferenceResult::EEnd;
  switch (end) {
    case EEnd::Solved: return EExactOutcome::Solved;
    case EEnd::NoSolution: return EExactOutcome::NoSolution;
    case EEnd::MoveLimit: return EExactOutcome::MoveLimit;
    default: return EExactOutcome::Unsearchable;
  }
}

}  // namespace Oracle
