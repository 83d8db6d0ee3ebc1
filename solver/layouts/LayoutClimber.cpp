#include "solver/layouts/LayoutClimber.h"

#include <algorithm>
#include <unordered_map>

#include "board/BoardData.h"
#include "board/BlockTemplate.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BuildRandom.h"
#include "engine/log/Log.h"

using DataOfBoard::BoardData;
using EOutcome = UnsolveResult::EOutcome;

namespace {

// A fresh layout fills about this share of the board's cells.
constexpr int kFillPercent = 65;

std::unique_ptr<BoardData> RedOnly(uint8_t size) {
  auto board = std::make_unique<BoardData>(size, size);
  const auto red = DataOfBoard::BlockTemplate::GetTemplateBlock(GlobalDefine::EBlockType::H_2, true);
  board->TryAddBlockFromTemplate(*red, board->GetExitCell()->mRow, 0, true);
  return board;
}

int FilledCells(const BoardData& board) {
  return static_cast<int>(board.Row()) * board.Col() - static_cast<int>(board.GetAllEmptyCells().size());
}

std::unique_ptr<BoardData> FreshLayout(uint8_t size, BuildRandom& random, std::span<const GlobalDefine::EBlockType> excluded) {
  auto board = RedOnly(size);
  const int wanted = size * size * kFillPercent / 100;
  while (FilledCells(*board) < wanted && AutomaticBoardBuilder::AddOneRandBlockToBoard(*board, random, excluded)) {
  }
  return board;
}

// One non-red block of the board, drawn at random.
uint8_t RandomBlock(const BoardData& board, BuildRandom& random) {
  std::vector<uint8_t> ids;
  for (const auto& block : board.BlockDic()) {
    if (!block.IsRed()) ids.push_back(block.BlockID());
  }
  return ids.empty() ? 0 : ids[random.Next(static_cast<uint32_t>(ids.size()))];
}

// The layout one change away from `from`; null when the change drawn could
// not be made.
std::unique_ptr<BoardData> Changed(const DataOfBoard::BoardSnapshot& from, BuildRandom& random,
                                   std::span<const GlobalDefine::EBlockType> excluded) {
  auto board = BoardData::CreateFromSnapshot(from);
  const uint32_t kind = random.Next(4);
  if (kind != 0) {
    const uint8_t id = RandomBlock(*board, random);
    if (id == 0) return nullptr;
    board->DeleteBlock(id);
    if (kind == 1) return board;  // removed
  }
  // Added, or (after the removal) moved and perhaps changed in type.
  if (!AutomaticBoardBuilder::AddOneRandBlockToBoard(*board, random, excluded)) return nullptr;
  return board;
}

// What unsolving a candidate layout gave, kept so that a climb stuck on a
// top, which draws the same few hundred changes of it again and again, does
// not unsolve them again.
class Seen {
 public:
  struct Entry {
    bool mHardest = false;
    int mMoves = 0;
    size_t mStates = 0;
    DataOfBoard::BoardSnapshotPtr mStart;
  };

  const Entry* Find(uint64_t key) const {
    const auto it = mEntries.find(key);
    return it == mEntries.end() ? nullptr : &it->second;
  }
  void Add(uint64_t key, const UnsolveResult& result) {
    // A long climb meets millions of layouts; the recent ones are those it
    // draws again.
    if (mEntries.size() >= kMostEntries) mEntries.clear();
    mEntries[key] = {result.mOutcome == EOutcome::Hardest, result.mMoves, result.mStates, result.mHardest};
  }
  static uint64_t KeyOf(const DataOfBoard::BoardSnapshot& board) {
    uint64_t key = 1469598103934665603ull;
    for (uint16_t code : board.Data()) key = (key ^ code) * 1099511628211ull;
    return key;
  }

 private:
  static constexpr size_t kMostEntries = 1 << 20;
  std::unordered_map<uint64_t, Entry> mEntries;
};

}  // namespace

LayoutClimber::Result LayoutClimber::Climb(const Settings& settings) {
  Result result;
  if (settings.mSize < 4) return result;
  BuildRandom random(settings.mSeed);
  Unsolver unsolver;
  auto unsolve = [&](const BoardData& board) {
    if (AutomaticBoardBuilder::IsExitTotallyBlocked(board)) return UnsolveResult{};
    ++result.mSteps;
    return unsolver.Run(board, settings.mMaxStates, false);
  };

  Seen seen;
  UnsolveResult current;
  // The best of the climb since its last fresh start: patience runs out when
  // that stops rising, not the best of all, so a later start that will never
  // beat an early lucky one is not run to the end of its patience anyway and
  // one that is still rising is not cut off.
  int startBest = 0;
  int sinceBest = 0;
  // One change of the current layout, kept or not by how its hardest start
  // compares.
  auto changeKept = [&] {
    ++sinceBest;
    const auto candidate = Changed(*current.mHardest, random, settings.mExcludedTypes);
    if (!candidate) return false;
    const uint64_t key = Seen::KeyOf(*candidate->CreateSnapshot());
    UnsolveResult tried;
    if (const Seen::Entry* known = seen.Find(key)) {
      tried.mOutcome = known->mHardest ? EOutcome::Hardest : EOutcome::NoGoal;
      tried.mMoves = known->mMoves;
      tried.mStates = known->mStates;
      tried.mHardest = known->mStart;
    } else {
      tried = unsolve(*candidate);
      seen.Add(key, tried);
    }
    if (tried.mOutcome != EOutcome::Hardest) return false;
    const int gain = tried.mMoves - current.mMoves;
    const bool keep = gain > 0 || (gain == 0 && random.Next(2) == 0) || (gain >= -2 && random.Next(50) == 0);
    if (keep) current = std::move(tried);
    return keep;
  };
  while (result.mSteps < settings.mSteps) {
    // Stopped: the best so far still comes back whole, chain and all.
    if (settings.mCancel && *settings.mCancel) break;
    if (current.mOutcome != EOutcome::Hardest || sinceBest >= settings.mPatience) {
      current = unsolve(settings.mStart ? *BoardData::CreateFromSnapshot(*settings.mStart)
                                        : *FreshLayout(settings.mSize, random, settings.mExcludedTypes));
      startBest = current.mMoves;
      sinceBest = 0;
      if (current.mOutcome != EOutcome::Hardest) continue;
    } else if (!changeKept()) {
      continue;
    }
    if (current.mMoves > startBest) {
      startBest = current.mMoves;
      sinceBest = 0;
    }
    // A start can be the best already: a level climbed on from its own
    // layout, or a lucky fresh one.
    if (result.mBest.mOutcome != EOutcome::Hardest || current.mMoves > result.mBest.mMoves) {
      result.mBest = current;
      if (settings.mOnBest) settings.mOnBest(result.mBest, result.mSteps);
      if (current.mMoves >= settings.mTarget) break;
    }
  }
  if (result.mBest.mOutcome != EOutcome::Hardest) return result;
  // The chain only for the layout that is kept.
  result.mBest = unsolver.Run(*result.mBest.mHardest, settings.mMaxStates, true);
  result.mReached = result.mBest.mMoves >= settings.mTarget;
  return result;
}

LayoutClimber::Settings LayoutClimber::SettingsFor(int target, uint8_t row, std::span<const EBlockType> excludeTypes,
                                                   uint32_t seed, int attempt) {
  Settings settings;
  settings.mTarget = target;
  settings.mSize = row;
  settings.mExcludedTypes.assign(excludeTypes.begin(), excludeTypes.end());
  settings.mSeed = seed;
  // Larger boards have far larger sets, so a step costs more there, but
  // their hardest starts are longer and the climb reaches them sooner. A cap
  // on the set keeps every step (and the exact check of the level later)
  // cheap.
  if (row >= 8) {
    // A try that misses costs about 100 s here and a batch tries a level up
    // to three times one after the other, so a first try is short; the top
    // rows of the tier that a short climb misses get longer ones on a retry
    // (level 572's first seed reaches its 58 moves only after 2,552 layouts).
    settings.mSteps = attempt == 0 ? 2000 : 4000;
    settings.mPatience = attempt == 0 ? 600 : 1000;
    settings.mMaxStates = 200'000;
  } else if (row == 7) {
    settings.mSteps = 10000;
    settings.mPatience = 2500;
    settings.mMaxStates = 200'000;
  } else {
    settings.mSteps = 40000;
    settings.mPatience = 4000;
    settings.mMaxStates = 100'000;
  }
  return settings;
}

std::unique_ptr<BoardData> LayoutClimber::BuildABoard(int target, uint8_t row,
                                                      std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves,
                                                      std::span<const EBlockType> excludeTypes, uint32_t seed,
                                                      const std::atomic<bool>* cancel, int attempt) {
  Settings settings = SettingsFor(target, row, excludeTypes, seed, attempt);
  settings.mCancel = cancel;
  Result result = Climb(settings);
  if (cancel && *cancel) return nullptr;
  const std::string layouts = std::to_string(result.mSteps) + " layouts";
  if (!result.mReached) {
    const std::string best = result.mBest.mOutcome == UnsolveResult::EOutcome::Hardest
                                 ? "the best needs " + std::to_string(result.mBest.mMoves) + " moves"
                                 : "none solvable";
    Engine::Log::Warning("Expert board of " + std::to_string(target) + " moves not found in " + layouts + ": " + best);
    return nullptr;
  }
  Engine::Log::Info("Expert board: " + std::to_string(result.mBest.mMoves) + " moves (target " +
                    std::to_string(target) + "), " + std::to_string(result.mBest.mStates) + " states, " + layouts);
  auto board = BoardData::CreateFromSnapshot(*result.mBest.mHardest);
  board->mUseSteps = static_cast<uint16_t>(result.mBest.mMoves);
  outSnapshotOfMoves = std::move(result.mBest.mChain);
  return board;
}
