#pragma once

class Level;

// The level being played, or null for a board that is no level of the
// catalogue (a puzzle code, the daily puzzle). The play screen sets it as
// `GameLogic::mCurLevelData`, an alias of this one; it lives here so that the
// board view, which colours the red block by the level's category, reads it
// without naming the play screen.
class PlayedLevel {
 public:
  static inline Level* sLevel = nullptr;
};
