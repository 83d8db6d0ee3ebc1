#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/BlockData.h"
#include "board/BlockMoveableData.h"
#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/BoardSearch.h"
#include "solver/DepthTreeNode.h"
#include "solver/SearchDelegates.h"

// The level tools' solver and board builder. Every member is static and
// safe to call from several threads at once: each search owns its boards and
// tree, and shares only the hash library, which locks itself.
//
// The solver finds, for a board, a shortest sequence of moves (one move is
// one block sliding any distance one way) that brings the red block onto the
// exit, within a move limit and the pruning described at BoardSearch. Every
// result is recorded in the hash library under the starting board's hash.
class AutomaticBoardBuilder {
 public:
  using CheckGoalDelegate = ::CheckGoalDelegate;
  using BlockMoveFilterDelegate = ::BlockMoveFilterDelegate;
  using NodeHashDic = std::unordered_map<int32_t, int32_t>;

  static constexpr int kSolveMaxSteps = 50;
  static constexpr const char* kNoRedBlockText = "IsSnapshotReachTheGoal: No red block on the board!";

  // Switches on the builder's detailed progress log. Worker threads read it
  // while the editor's toggle writes it.
  static inline std::atomic<bool> mDetailLog{false};

  // Whether the board has a solution of at most 50 moves; fills the chain
  // (start first, goal last, one snapshot per move) and logs the time taken.
  static bool SolveBoard(const DataOfBoard::BoardData& inBoardData,
                         std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves);

  // The goal board with mUseSteps set to the solution's move count, or null.
  // On success the chain runs from the start to the goal; otherwise it is
  // left untouched. A null filter lets every block move; the goal must be
  // given. `outStats`, when given, receives what the search did. To run many
  // searches on one thread without reallocating, use a BoardSearch directly.
  static std::unique_ptr<DataOfBoard::BoardData> CalculateBoardMoves(
      const DataOfBoard::BoardData& oriBoard, int maxSteps,
      std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves, const CheckGoalDelegate& checkGoalFunction,
      const BlockMoveFilterDelegate& blockMoveFilter, SearchStats* outStats = nullptr);

  // One level of the search on tree nodes: the next frontier, in the same
  // order and with the same pruning as the search; sets foundGoalNode (and
  // returns at once) when a goal is reached. The nodes' free ranges are taken
  // to be those of their snapshots, as AddChild records them.
  static std::vector<DepthTreeNode*> DeriveChildren(const std::vector<DepthTreeNode*>& curLevelNodeList,
                                                    NodeHashDic& allLevelNodeHashDic,
                                                    const BlockMoveFilterDelegate& blockMoveFilter,
                                                    const CheckGoalDelegate& checkGoalFunction,
                                                    DepthTreeNode*& foundGoalNode);

  // Goal: the red block covers the exit cell.
  static bool IsSnapshotReachTheGoal_RedFindExit(const DataOfBoard::BoardSnapshot& snapshot);
  // Goal: the red block stands at the left end of the exit row and at most one
  // cell of that row from column 2 to the exit is empty.
  static bool IsSnapshotReachTheGoal_RedLeftAndBlocked(const DataOfBoard::BoardSnapshot& snapshot);
  // Filter: every block but the red one may move.
  static bool MoveFilter_RedNotMove(const DataOfBoard::BoardData& boardData, const DataOfBoard::BlockData& block);
  // Whether some block of the new state can slide further along an axis
  // (left + right, or up + down) than in the old one.
  static bool IsMoveRangeIncreased(const std::vector<DataOfBoard::BlockMoveableData>& oldBlockMoveDataDic,
                                   const std::vector<DataOfBoard::BlockMoveableData>& newBlockMoveDataDic);
};
