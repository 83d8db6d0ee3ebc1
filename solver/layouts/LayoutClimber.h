#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "board/BoardData.h"

#include "board/GlobalDefine.h"
#include "solver/layouts/Unsolver.h"

// The expert builder: boards whose layout's hardest start needs at least a
// wanted number of moves.
//
// Random layouts (the red H_2 in the exit row and random blocks of the
// allowed types, placed as the random board builder places them) rarely
// reach the top, so the builder climbs over layouts. Each step changes the
// current layout's hardest start in one way — adds a block, removes one, or
// takes one away and puts a random one elsewhere — and unsolves the result.
// A change that makes the hardest start longer is kept; one that keeps it as
// long is kept half the time, so the climb wanders along plateaus, and one
// that shortens it by a move or two now and then, so it can leave a local
// top. A climb that has not bettered the best since its last start for a
// while starts again from a fresh random layout; the best layout of all is
// what comes back.
//
// Only the seed decides the climb: the same settings give the same board.
class LayoutClimber {
 public:
  using EBlockType = GlobalDefine::EBlockType;

  struct Settings {
    int mTarget = 25;
    uint8_t mSize = 6;
    std::vector<EBlockType> mExcludedTypes;
    uint32_t mSeed = 0;
    // Layouts unsolved at most.
    int mSteps = 30000;
    // Steps without a new best before a fresh start.
    int mPatience = 3000;
    // Layouts whose set holds more states are passed over.
    size_t mMaxStates = 1'000'000;
    // A layout to climb from, every start, instead of fresh random ones: a
    // hard level climbs further from where it is than a random board does.
    DataOfBoard::BoardSnapshotPtr mStart;
    const std::atomic<bool>* mCancel = nullptr;
    // Told of every new best with the steps taken so far, for long climbs
    // that report as they go; called on the climbing thread.
    std::function<void(const UnsolveResult& best, int steps)> mOnBest;
  };

  struct Result {
    // The best layout's hardest start reached the target.
    bool mReached = false;
    // The best layout found, with the chain of its hardest start's solution;
    // mOutcome is not Hardest when no solvable layout was met at all.
    UnsolveResult mBest;
    int mSteps = 0;
  };

  static Result Climb(const Settings& settings);

  // The climb the batch tools run for an expert level of a row x row board:
  // the board of the best layout's hardest start with mUseSteps set, and its
  // solution chain in outSnapshotOfMoves; null when no layout reached the
  // target (or the build was cancelled). attempt counts the level's failed
  // tries before this one.
  static std::unique_ptr<DataOfBoard::BoardData> BuildABoard(
      int target, uint8_t row, std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves,
      std::span<const EBlockType> excludeTypes, uint32_t seed, const std::atomic<bool>* cancel = nullptr,
      int attempt = 0);
  // The settings BuildABoard climbs with.
  static Settings SettingsFor(int target, uint8_t row, std::span<const EBlockType> excludeTypes, uint32_t seed,
                              int attempt = 0);
};
