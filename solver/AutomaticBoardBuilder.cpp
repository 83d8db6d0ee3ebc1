/*
 * Entry points to the solver, with the goal tests and the move filter that callers plug into it.
 * SolveBoard goes through CalculateBoardMoves to BoardSearch, and SolveBoardExact hands over to
 * ExactSearch. DeriveChildren does one level of the search on tree nodes, telling states apart by
 * the hashes in the dictionary its caller passes from level to level. The goal tests rebuild a
 * board from the snapshot before they look at it.
 */
#include "solver/AutomaticBoardBuilder.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "solver/ChildExpander.h"
#include "solver/SearchBoard.h"

using DataOfBoard::BlockData;
using DataOfBoard::BlockMoveableData;
using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshot;
using DataOfBoard::BoardSnapshotPtr;

bool AutomaticBoardBuilder::SolveBoard(const BoardData& inBoardData, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
  // A steady clock, so a change of the system time cannot distort the measured duration.
  const auto started = std::chrono::steady_clock::now();
  auto solved =
      CalculateBoardMoves(inBoardData, kSolveMaxSteps, outSnapshotOfMoves, &IsSnapshotReachTheGoal_RedFindExit, nullptr);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  char seconds[32];
  std::snprintf(seconds, sizeof(seconds), "%.2f", elapsed.count());
  Engine::Log::Info(std::string("解题时间:") + seconds + "秒");
  return solved != nullptr;
}

ExactSearchResult AutomaticBoardBuilder::SolveBoardExact(const BoardData& inBoardData,
                                                        std::vector<BoardSnapshotPtr>& outSnapshotOfMoves,
                                                        const ExactSearchLimits& limits) {
  return ExactSearch::Run(inBoardData, limits, outSnapshotOfMoves);
}

std::unique_ptr<BoardData> AutomaticBoardBuilder::CalculateBoardMoves(
    const BoardData& oriBoard, int maxSteps, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves,
    const CheckGoalDelegate& checkGoalFunction, const BlockMoveFilterDelegate& blockMoveFilter, SearchStats* outStats) {
  // A search of its own for each call keeps concurrent calls from sharing working memory.
  BoardSearch search;
  auto solved = search.Run(oriBoard, maxSteps, outSnapshotOfMoves, checkGoalFunction, blockMoveFilter);
  // Filled whether or not a solution was found.
  if (outStats) *outStats = search.Stats();
  return solved;
}

namespace {

// The child's node: its snapshot, its free ranges (listed in the parent's
// block order, as a board that slid a block from the parent keeps it) and
// the move that made it.
DepthTreeNode* AddChildNode(DepthTreeNode& parent, SearchBoard& board, std::span<const SearchBoard::Anchor> state,
                            const ChildExpander::SlideResult& result) {
  // Loading the parent's state first undoes the previous child's slide, so one board serves a
  // whole list of results.
  board.Load(state);
  std::vector<uint8_t> order;
  // Must come before Replace, while the board still holds the parent's state.
  board.BlockOrder(order);
  board.Replace(result.block, result.anchor);
  DepthTreeNode* child = parent.AddChild(board.CreateSnapshot(), board.GetAllBlockMoveData(order));
  // The result names the block by its place in the search board; the tree node stores the block's
  // ID.
  child->mMoveBlockID = board.BlockAt(result.block).id;
  child->mMoveDir = result.dir;
  return child;
}

}  // namespace

// Expands the nodes in order, and for each one makes its children first and drops repeats
// afterwards. foundGoalNode is written only when a goal turns up, so the caller has to clear it
// beforehand.
std::vector<DepthTreeNode*> AutomaticBoardBuilder::DeriveChildren(const std::vector<DepthTreeNode*>& curLevelNodeList,
                                                                  NodeHashDic& allLevelNodeHashDic,
                                                                  const BlockMoveFilterDelegate& blockMoveFilter,
                                                                  const CheckGoalDelegate& checkGoalFunction,
                                                                  DepthTreeNode*& foundGoalNode) {
  std::vector<DepthTreeNode*> next;
  // A guess of 20 children a node, which merely saves reallocations.
  next.reserve(20 * curLevelNodeList.size());
  std::unique_ptr<SearchBoard> board;
  std::unique_ptr<ChildExpander> expander;
  std::vector<SearchBoard::Anchor> state;
  std::vector<ChildExpander::SlideResult> results;
  std::vector<std::pair<DepthTreeNode*, int32_t>> kept;
  for (DepthTreeNode* node : curLevelNodeList) {
    const BoardSnapshot& snapshot = *node->mBoardSnapshot;
    if (!board || !board->StateOfSnapshot(snapshot, state)) {
      // Nodes of one search share their blocks; anything else gets its own.
      board = std::make_unique<SearchBoard>(snapshot);
      // The level ends here with the children gathered so far and no goal set.
      if (!board->Usable()) {
        Engine::Log::Error("CalculateBoardMoves: the board is too large to search");
        return next;
      }
      // The expander is built on one board, so a new board needs a new expander.
      expander = std::make_unique<ChildExpander>(*board, checkGoalFunction, blockMoveFilter);
      state.assign(board->StartState().begin(), board->StartState().end());
    }
    results.clear();
    kept.clear();
    const bool goal = expander->Expand(state, results);
    for (size_t i = 0; i < results.size(); ++i) {
      const ChildExpander::SlideResult& result = results[i];
      // When Expand reports a goal, it is the last result. The goal node ends the returned list;
      // siblings kept before it stay in the tree but are not returned.
      if (goal && i + 1 == results.size()) {
        foundGoalNode = AddChildNode(*node, *board, state, result);
        next.push_back(foundGoalNode);
        return next;
      }
      if (result.keep) {
        kept.emplace_back(AddChildNode(*node, *board, state, result), result.hash);
      } else {
        // A state that is not kept gets no node, yet its hash is recorded, so meeting it again
        // later counts as a repeat.
        allLevelNodeHashDic.try_emplace(result.hash, 0);
      }
    }
    for (const auto& [child, hash] : kept) {
      // Insertion succeeds only for a hash not seen before. This runs after the loop above, so a
      // kept child also loses to a result of the same node that was not kept but has the same
      // hash.
      if (allLevelNodeHashDic.try_emplace(hash, 0).second) {
        next.push_back(child);
      } else {
        node->DeleteChild(child);
      }
    }
  }
  return next;
}

namespace {

// The red block of a board and its exit cell; without a red block the goal
// tests log and fail.
struct RedAndExit {
  const BlockData* red = nullptr;
  const DataOfBoard::CellData* exit = nullptr;
};

// A missing red block is logged; a missing exit is not, and the callers test for both.
RedAndExit FindRedAndExit(const BoardData& board) {
  RedAndExit found{board.GetRedBlock(), board.GetExitCell()};
  if (!found.red) Engine::Log::Error(AutomaticBoardBuilder::kNoRedBlockText);
  return found;
}

}  // namespace

bool AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit(const BoardSnapshot& snapshot) {
  const auto board = BoardData::CreateFromSnapshot(snapshot);
  // Both pointers lead into the board, which must stay alive while they are used.
  const auto [red, exit] = FindRedAndExit(*board);
  return red && exit && red->HasCell(exit->mRow, exit->mCol);
}

bool AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedLeftAndBlocked(const BoardSnapshot& snapshot) {
  const auto board = BoardData::CreateFromSnapshot(snapshot);
  const auto [red, exit] = FindRedAndExit(*board);
  if (!red || !exit || !red->HasCell(exit->mRow, 0)) return false;
  // Counting starts at column 2, past the two cells of a horizontal red block standing at the
  // left. With the exit in column 5, four cells are looked at and at least three must not be
  // empty.
  int empty = 0;
  for (int col = 2; col <= exit->mCol; ++col) {
    if (board->IsCellAvailableAndEmpty(exit->mRow, col)) ++empty;
  }
  return empty < 2;
}

bool AutomaticBoardBuilder::MoveFilter_RedNotMove(const BoardData& /*boardData*/, const BlockData& block) {
  return !block.IsRed();
}

// Compares the sum along an axis, so a block that just shifts within its gap gains nothing: 1 left
// and 2 right becoming 3 left and 0 right is 3 both times.
bool AutomaticBoardBuilder::IsMoveRangeIncreased(const std::vector<BlockMoveableData>& oldBlockMoveDataDic,
                                                 const std::vector<BlockMoveableData>& newBlockMoveDataDic) {
  for (const BlockMoveableData& now : newBlockMoveDataDic) {
    const BlockMoveableData* before = nullptr;
    for (const BlockMoveableData& old : oldBlockMoveDataDic) {
      if (old.mBlockID == now.mBlockID) {
        before = &old;
        break;
      }
    }
    // Both describe states of one board; a block missing from the old state
    // has nothing to compare with.
    if (!before) continue;
    if (now.mLeftSteps + now.mRightSteps > before->mLeftSteps + before->mRightSteps) return true;
    if (now.mUpSteps + now.mDownSteps > before->mUpSteps + before->mDownSteps) return true;
  }
  return false;
}
