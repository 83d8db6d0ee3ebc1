/*
 * Solves boards through two searches and supplies predicates for such searches. SolveBoard runs
 * the step-limited search with the red-on-exit test as its goal and logs the time taken, while
 * SolveBoardExact hands the board straight to ExactStrategy. The goal tests rebuild a board from
 * the snapshot on each call, so they carry no state from one call to the next.
 */
#include "solver/search/AutomaticBoardBuilder.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "solver/search/ExactStrategy.h"

using DataOfBoard::BlockData;
using DataOfBoard::BlockMoveableData;
using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshot;
using DataOfBoard::BoardSnapshotPtr;

bool AutomaticBoardBuilder::SolveBoard(const BoardData& inBoardData, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
  // The steady clock is monotonic, so a change of the system time during the search cannot distort
  // the figure.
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
  return ExactStrategy::Run(inBoardData, limits, outSnapshotOfMoves);
}

std::unique_ptr<BoardData> AutomaticBoardBuilder::CalculateBoardMoves(
    const BoardData& oriBoard, int maxSteps, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves,
    const CheckGoalDelegate& checkGoalFunction, const BlockMoveFilterDelegate& blockMoveFilter, SearchStats* outStats) {
  BoardSearch search;
  auto solved = search.Run(oriBoard, maxSteps, outSnapshotOfMoves, checkGoalFunction, blockMoveFilter);
  // Copied whatever the result, so a caller gets the statistics of a search without a solution
  // too.
  if (outStats) *outStats = search.Stats();
  return solved;
}

namespace {

// The red block of a board and its exit cell; without a red block the goal
// tests log and fail.
struct RedAndExit {
  const BlockData* red = nullptr;
  const DataOfBoard::CellData* exit = nullptr;
};

RedAndExit FindRedAndExit(const BoardData& board) {
  RedAndExit found{board.GetRedBlock(), board.GetExitCell()};
  if (!found.red) Engine::Log::Error(AutomaticBoardBuilder::kNoRedBlockText);
  return found;
}

}  // namespace

bool AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit(const BoardSnapshot& snapshot) {
  const auto board = BoardData::CreateFromSnapshot(snapshot);
  const auto [red, exit] = FindRedAndExit(*board);
  // A missing exit fails the test without a log entry.
  return red && exit && red->HasCell(exit->mRow, exit->mCol);
}

bool AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedLeftAndBlocked(const BoardSnapshot& snapshot) {
  const auto board = BoardData::CreateFromSnapshot(snapshot);
  const auto [red, exit] = FindRedAndExit(*board);
  if (!red || !exit || !red->HasCell(exit->mRow, 0)) return false;
  // Columns 0 and 1 of the exit row are left out of the count. With the exit in column 5, columns
  // 2 to 5 are looked at: one empty cell passes, two fail.
  int empty = 0;
  for (int col = 2; col <= exit->mCol; ++col) {
    if (board->IsCellAvailableAndEmpty(exit->mRow, col)) ++empty;
  }
  return empty < 2;
}

bool AutomaticBoardBuilder::MoveFilter_RedNotMove(const BoardData& /*boardData*/, const BlockData& block) {
  return !block.IsRed();
}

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
    // Room is summed per axis, so a block that merely slid along its free stretch shows no gain: 1
    // left and 2 right become 3 left and 0 right, still 3. A gain on one axis is enough, even when
    // the other axis lost room.
    if (now.mLeftSteps + now.mRightSteps > before->mLeftSteps + before->mRightSteps) return true;
    if (now.mUpSteps + now.mDownSteps > before->mUpSteps + before->mDownSteps) return true;
  }
  return false;
}
