#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "board/BlockData.h"
#include "board/BlockMoveableData.h"
#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/search/BoardSearch.h"
#include "solver/search/BuildRandom.h"
#include "solver/search/ExactSearch.h"
#include "solver/search/SearchDelegates.h"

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

  static constexpr int kSolveMaxSteps = 50;
  static constexpr const char* kNoRedBlockText = "IsSnapshotReachTheGoal: No red block on the board!";

  // Switches on the builder's detailed progress log. Worker threads read it
  // while the editor's toggle writes it.
  static inline std::atomic<bool> mDetailLog{false};

  // Whether the board has a solution of at most 50 moves; fills the chain
  // (start first, goal last, one snapshot per move) and logs the time taken.
  static bool SolveBoard(const DataOfBoard::BoardData& inBoardData,
                         std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves);

  // A truly shortest solution, by the exact search that suits the board
  // (ExactStrategy), within the limits; the outcome says whether a limit
  // ended the search. The chain is filled only when solved. Nothing is
  // recorded in the hash library.
  static ExactSearchResult SolveBoardExact(const DataOfBoard::BoardData& inBoardData,
                                           std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves,
                                           const ExactSearchLimits& limits = {});

  // The goal board with mUseSteps set to the solution's move count, or null.
  // On success the chain runs from the start to the goal; otherwise it is
  // left untouched. A null filter lets every block move; the goal must be
  // given. `outStats`, when given, receives what the search did. To run many
  // searches on one thread without reallocating, use a BoardSearch directly.
  static std::unique_ptr<DataOfBoard::BoardData> CalculateBoardMoves(
      const DataOfBoard::BoardData& oriBoard, int maxSteps,
      std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves, const CheckGoalDelegate& checkGoalFunction,
      const BlockMoveFilterDelegate& blockMoveFilter, SearchStats* outStats = nullptr);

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

  // The random board builder (AutomaticBoardBuilder_Build.cpp): boards built
  // from the red block alone by adding random blocks while the solution
  // length climbs towards a target.
  using EBlockType = GlobalDefine::EBlockType;
  static constexpr int kBuildAttempts = 50;

  // A new row x col board whose shortest solution is within maxSteps / 5 moves
  // of maxSteps, with mUseSteps set to that length and its solution chain in
  // outSnapshotOfMoves; null for a size below 4 or after 50 failed attempts.
  // The generator is seeded with the clock's milliseconds.
  //
  // The first block on the red-only board always needs 2 moves, and an
  // attempt takes back a board that needs as many moves as its reference,
  // so an attempt gets past its first block only when the hash library
  // already knows that board: build with the library loaded, as the map
  // editor and the batch tools do (an empty one fills within an attempt).
  static std::unique_ptr<DataOfBoard::BoardData> BuildABoard(
      int maxSteps, uint8_t row, uint8_t col, std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves,
      std::span<const EBlockType> excludeTypes = {});
  // The same with a given seed, so that a build can be repeated exactly as
  // long as the hash library holds the same entries; `cancel`, when given and
  // set, ends the build early with null.
  static std::unique_ptr<DataOfBoard::BoardData> BuildABoard(
      int maxSteps, uint8_t row, uint8_t col, std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves,
      std::span<const EBlockType> excludeTypes, uint32_t seed, const std::atomic<bool>* cancel = nullptr);
  // The millisecond part (0-999) of the current clock time.
  static uint32_t ClockSeed();
  // Adds one non-red block of a random allowed type at a random empty cell.
  static bool AddOneRandBlockToBoard(DataOfBoard::BoardData& boardData, BuildRandom& random,
                                     std::span<const EBlockType> excludeTypes);
  // H_2 … SQ_2 in random order, without the excluded types.
  static std::vector<EBlockType> MakeBlockTypeRandomList(BuildRandom& random, std::span<const EBlockType> excludeTypes);
  // The number of cells of a block type; 0 for None and Max.
  static int GetTypeUseCellCount(EBlockType type);
  // Whether the board can be seen at once never to let its red block, an H_2
  // in the exit row, reach the exit.
  static bool IsExitTotallyBlocked(const DataOfBoard::BoardData& board);
  // Whether some block present in both states can slide less far along an
  // axis in the new one.
  static bool IsMoveRangeDecreased(const std::vector<DataOfBoard::BlockMoveableData>& oldBlockMoveDataDic,
                                   const std::vector<DataOfBoard::BlockMoveableData>& newBlockMoveDataDic);
};
