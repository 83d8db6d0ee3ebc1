#pragma once

#include <cstdint>

class LevelData;
class Pack;

// One playable level of the catalogue with the player's result for it. The
// result is kept in the preferences under "StartCount_", "IsBest_" and
// "BestPlayMoves_" followed by the level id.
class Level {
 public:
  Level(const LevelData& data, Pack& pack) : mData(&data), mPack(&pack) {}

  uint16_t LevelID() const;

  // Reads the saved result (defaults 0, false, 0).
  void Load();
  // Writes only what was earned: a zero or false value never overwrites a key.
  void Save() const;

  const LevelData* mData;
  Pack* mPack;
  // Stars earned, 0 to 3.
  int mStartCount = 0;
  // The level was once solved in no more moves than its stored solution.
  bool mIsBest = false;
  // Fewest moves of any win; 0 means never won.
  int mBestPlayMoves = 0;
};
