// The random board builder of AutomaticBoardBuilder; the solver is in
// AutomaticBoardBuilder.cpp.
//
// A build makes up to 50 attempts from a board holding only the red block.
// Each attempt adds one random block at a time and measures how many moves
// the board now needs; BuildAttemptRules decides from that length whether the
// block stays, goes or ends the attempt. Measuring is a full search, so the
// cheap answers come first: the hash library may already know the board, and
// a block that makes the exit unreachable or constrains no block already on
// the board is taken back without a search.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "board/BlockTemplate.h"
#include "engine/log/Log.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"
#include "solver/search/BuildAttemptRules.h"

using DataOfBoard::BlockData;
using DataOfBoard::BlockMoveableData;
using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;
using EBlockType = GlobalDefine::EBlockType;
using EAction = BuildAttemptRules::EAction;

namespace {

constexpr const auto& kBuildTypes = GlobalDefine::kBlockTypes;

// Shapes are fixed, so one template per type serves every build and thread.
const BlockData& TemplateOf(EBlockType type) {
  static const auto templates = [] {
    std::array<std::unique_ptr<BlockData>, 8> made;
    for (EBlockType t : kBuildTypes) made[static_cast<size_t>(t)] = DataOfBoard::BlockTemplate::GetTemplateBlock(t, false);
    return made;
  }();
  return *templates[static_cast<size_t>(type)];
}

bool IsHorizontalLine(EBlockType type) {
  return type == EBlockType::H_2 || type == EBlockType::H_3 || type == EBlockType::H_4;
}

bool IsVerticalLine(EBlockType type) {
  return type == EBlockType::V_2 || type == EBlockType::V_3 || type == EBlockType::V_4;
}

std::string TwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f", value);
  return text;
}

std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

void DetailLog(const std::string& text) {
  if (AutomaticBoardBuilder::mDetailLog) Engine::Log::Info(text);
}

// One build: the start state, the search settings and the generator, shared by
// its attempts.
class BoardBuild {
 public:
  BoardBuild(int target, const BoardData& start, std::span<const EBlockType> excludeTypes, uint32_t seed)
      : mTarget(target), mStart(start.CreateSnapshot()), mExclude(excludeTypes), mRandom(seed) {}

  // The board of a successful attempt, or null when it was given up.
  std::unique_ptr<BoardData> Attempt(std::vector<BoardSnapshotPtr>& outSnapshotOfMoves, const std::atomic<bool>* cancel);

 private:
  // The solution chain of a board, searched the way an attempt searches.
  std::unique_ptr<BoardData> Solve(const BoardData& board, std::vector<BoardSnapshotPtr>& chain) const {
    return AutomaticBoardBuilder::CalculateBoardMoves(board, mTarget + mTarget / 5, chain,
                                                      &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit, nullptr);
  }
  // A board accepted on a length it was not just searched for (from the hash
  // library, or the board before an overshoot) is searched again so that its
  // chain and mUseSteps always come from one search; false when that search
  // does not give a length within the tolerance of the target.
  bool Confirm(BoardData& board, std::vector<BoardSnapshotPtr>& chain) const;

  int mTarget;
  BoardSnapshotPtr mStart;
  std::span<const EBlockType> mExclude;
  BuildRandom mRandom;
};

bool BoardBuild::Confirm(BoardData& board, std::vector<BoardSnapshotPtr>& chain) const {
  std::vector<BoardSnapshotPtr> found;
  auto goal = Solve(board, found);
  if (!goal || std::abs(goal->mUseSteps - mTarget) > mTarget / 5) return false;
  board.mUseSteps = goal->mUseSteps;
  chain = std::move(found);
  return true;
}

std::unique_ptr<BoardData> BoardBuild::Attempt(std::vector<BoardSnapshotPtr>& outSnapshotOfMoves,
                                               const std::atomic<bool>* cancel) {
  BuildAttemptRules rules(mTarget);
  auto board = std::make_unique<BoardData>();
  board->LoadFromSnapshot(*mStart);
  std::vector<BoardSnapshotPtr> chain;
  while (!(cancel && *cancel)) {
    const BoardSnapshotPtr before = board->CreateSnapshot();
    const std::vector<BlockMoveableData> beforeRanges = board->GetAllBlockMoveData();
    BuildAttemptRules::Outcome outcome;
    bool searched = false;
    if (!AutomaticBoardBuilder::AddOneRandBlockToBoard(*board, mRandom, mExclude)) {
      outcome = rules.NoBlockAdded();
    } else if (const int16_t known = BoardHashLibrary::CheckHash(board->CreateSnapshot()->Hash());
               known == BoardHashLibrary::NoAnswer || known >= 1) {
      outcome = known == BoardHashLibrary::NoAnswer ? rules.Unusable() : rules.KnownLength(known);
    } else if (AutomaticBoardBuilder::IsExitTotallyBlocked(*board) ||
               !AutomaticBoardBuilder::IsMoveRangeDecreased(beforeRanges, board->GetAllBlockMoveData())) {
      outcome = rules.CheapTestRejected();
    } else {
      DetailLog("    添加木块:" + std::to_string(board->BlockDic().Count()));
      chain.clear();
      auto goal = Solve(*board, chain);
      if (!goal) {
        outcome = rules.NoSolution();
      } else {
        DetailLog("<color=grey>    步数:" + std::to_string(goal->mUseSteps) + "</color>");
        outcome = rules.Solved(goal->mUseSteps);
        searched = true;
      }
    }

    if (outcome.action == EAction::SucceedWithBoardBefore) {
      auto fallback = BoardData::CreateFromSnapshot(*before);
      if (Confirm(*fallback, outSnapshotOfMoves)) return fallback;
      outcome = rules.BoardBeforeFailed();
    }
    switch (outcome.action) {
      case EAction::Keep: break;
      case EAction::TakeBack: board->LoadFromSnapshot(*before); break;
      case EAction::GiveUp:
        if (outcome.detailLine) DetailLog(outcome.detailLine);
        return nullptr;
      case EAction::Succeed:
        if (searched) {
          board->mUseSteps = static_cast<uint16_t>(outcome.length);
          outSnapshotOfMoves = std::move(chain);
          return board;
        }
        if (Confirm(*board, outSnapshotOfMoves)) return board;
        if (rules.Unusable().action == EAction::GiveUp) return nullptr;
        board->LoadFromSnapshot(*before);
        break;
      case EAction::SucceedWithBoardBefore: break;  // handled above
    }
  }
  return nullptr;
}

}  // namespace

uint32_t AutomaticBoardBuilder::ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

std::unique_ptr<BoardData> AutomaticBoardBuilder::BuildABoard(int maxSteps, uint8_t row, uint8_t col,
                                                              std::vector<BoardSnapshotPtr>& outSnapshotOfMoves,
                                                              std::span<const EBlockType> excludeTypes) {
  return BuildABoard(maxSteps, row, col, outSnapshotOfMoves, excludeTypes, ClockSeed());
}

std::unique_ptr<BoardData> AutomaticBoardBuilder::BuildABoard(int maxSteps, uint8_t row, uint8_t col,
                                                              std::vector<BoardSnapshotPtr>& outSnapshotOfMoves,
                                                              std::span<const EBlockType> excludeTypes, uint32_t seed,
                                                              const std::atomic<bool>* cancel) {
  if (row < 4 || col < 4) {
    Engine::Log::Info("row and col can't be less than 4");
    return nullptr;
  }
  const auto started = std::chrono::steady_clock::now();
  BoardData start(row, col);
  start.TryAddBlockFromTemplate(*DataOfBoard::BlockTemplate::GetTemplateBlock(EBlockType::H_2, true),
                                start.GetExitCell()->mRow, 0, true);
  BoardBuild build(maxSteps, start, excludeTypes, seed);
  for (int attempt = 1; attempt <= kBuildAttempts; ++attempt) {
    if (cancel && *cancel) return nullptr;
    DetailLog("  <color=blue>尝试第" + std::to_string(attempt) + "填充方案</color>");
    if (auto board = build.Attempt(outSnapshotOfMoves, cancel)) {
      const std::chrono::duration<double, std::ratio<60>> minutes = std::chrono::steady_clock::now() - started;
      Engine::Log::Info("<color=green>成功:步数 " + std::to_string(board->mUseSteps) + "/" + std::to_string(maxSteps) +
                        "</color> | 用时" + TwoDecimals(minutes.count()) + "分");
      return board;
    }
  }
  if (cancel && *cancel) return nullptr;
  Engine::Log::Info("<color=red>未找到方案</color> | " + NowText());
  return nullptr;
}

int AutomaticBoardBuilder::GetTypeUseCellCount(EBlockType type) {
  switch (type) {
    case EBlockType::H_2:
    case EBlockType::V_2: return 2;
    case EBlockType::H_3:
    case EBlockType::V_3: return 3;
    case EBlockType::H_4:
    case EBlockType::V_4:
    case EBlockType::SQ_2: return 4;
    default: return 0;
  }
}

std::vector<EBlockType> AutomaticBoardBuilder::MakeBlockTypeRandomList(BuildRandom& random,
                                                                       std::span<const EBlockType> excludeTypes) {
  std::vector<EBlockType> types(kBuildTypes.begin(), kBuildTypes.end());
  for (size_t i = 0; i < kBuildTypes.size(); ++i) {
    const uint32_t first = random.Next(static_cast<uint32_t>(types.size()));
    const uint32_t second = random.Next(static_cast<uint32_t>(types.size()));
    if (first != second) std::swap(types[first], types[second]);
  }
  std::erase_if(types, [&](EBlockType t) { return std::find(excludeTypes.begin(), excludeTypes.end(), t) != excludeTypes.end(); });
  return types;
}

bool AutomaticBoardBuilder::AddOneRandBlockToBoard(BoardData& boardData, BuildRandom& random,
                                                   std::span<const EBlockType> excludeTypes) {
  std::vector<std::pair<uint8_t, uint8_t>> cells;
  for (const auto* cell : boardData.GetAllEmptyCells()) cells.emplace_back(cell->mRow, cell->mCol);
  const size_t tries = cells.size();
  for (size_t i = 0; i < tries && cells.size() > 1; ++i) {
    const size_t pick = random.Next(static_cast<uint32_t>(cells.size()));
    const auto [row, col] = cells[pick];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
    for (EBlockType type : MakeBlockTypeRandomList(random, excludeTypes)) {
      if (cells.size() <= static_cast<size_t>(GetTypeUseCellCount(type))) continue;
      if (boardData.TryAddBlockFromTemplate(TemplateOf(type), row, col, false)) return true;
    }
  }
  return false;
}

bool AutomaticBoardBuilder::IsExitTotallyBlocked(const BoardData& board) {
  const BlockData* red = board.GetRedBlock();
  if (!red || red->Cells().empty()) return true;
  const int exitRow = board.GetExitCell()->mRow;
  const int rows = board.Row();
  for (const BlockData& block : board.BlockDic()) {
    if (!block.IsRed() && IsHorizontalLine(block.Type()) && block.GetLeftTopCell()->mRow == exitRow) return true;
  }
  // A column right of the red block is passable only if its vertical blocks
  // can all clear the exit row: the upper ones into the rows above it, the
  // lower ones into the rows below.
  const auto fitsAbove = [&](int length) { return length <= exitRow; };
  const auto fitsBelow = [&](int length) { return length < rows - exitRow; };
  std::vector<int> lengths;
  for (int c = red->GetLeftTopCell()->mCol + 2; c < board.Col(); ++c) {
    lengths.clear();
    const BlockData* last = nullptr;
    for (int r = 0; r < rows; ++r) {
      const BlockData* block = board.GetBlockContainsCell(r, c);
      if (!block || block == last || !IsVerticalLine(block->Type())) continue;
      last = block;
      lengths.push_back(GetTypeUseCellCount(block->Type()));
    }
    switch (lengths.size()) {
      case 0:
      case 1: break;
      case 2:
        if (!fitsAbove(lengths[0]) || !fitsBelow(lengths[1])) return true;
        break;
      case 3:
        if (!fitsAbove(lengths[0] + lengths[1]) && !fitsBelow(lengths[1] + lengths[2])) return true;
        if (!fitsAbove(lengths[0]) || !fitsBelow(lengths[2])) return true;
        break;
      default: return true;
    }
  }
  return false;
}

bool AutomaticBoardBuilder::IsMoveRangeDecreased(const std::vector<BlockMoveableData>& oldBlockMoveDataDic,
                                                 const std::vector<BlockMoveableData>& newBlockMoveDataDic) {
  for (const BlockMoveableData& now : newBlockMoveDataDic) {
    const auto old = std::find_if(oldBlockMoveDataDic.begin(), oldBlockMoveDataDic.end(),
                                  [&](const BlockMoveableData& o) { return o.mBlockID == now.mBlockID; });
    if (old == oldBlockMoveDataDic.end()) continue;
    if (now.mLeftSteps + now.mRightSteps < old->mLeftSteps + old->mRightSteps) return true;
    if (now.mUpSteps + now.mDownSteps < old->mUpSteps + old->mDownSteps) return true;
  }
  return false;
}
