#pragma once

#include <string>

#include "engine/core/Component.h"

// Leaderboards, which this platform does not have: the calls stay so the
// callers read as on a phone, and do nothing.
class GameCenterMgr : public Engine::Component {
 public:
  // While shown.
  static GameCenterMgr* mInstance;

  static void ShowLeaderBoardUI() {}
  static void ReportScore(long score, const std::string& leaderboardName) {
    (void)score;
    (void)leaderboardName;
  }

 protected:
  void OnShown() override { mInstance = this; }
  void OnHidden() override {
    if (mInstance == this) mInstance = nullptr;
  }
};
