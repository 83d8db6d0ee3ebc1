#pragma once

#include "engine/core/Component.h"

// A running task of winning ten levels: each win moves a progress tip a
// tenth further; the tenth gives a gift (2 hint items or a star) once its tip
// has gone, and the task starts again. It lives for the process (on a kept
// object) and saves nothing, so every launch begins a new task.
class PassLevelRewardMgr : public Engine::Component {
 public:
  static constexpr int mTaskMaxCount = 10;

  static PassLevelRewardMgr* mInstance;

  int mTaskCounter = 0;
  bool mTaskStarted = false;

  // When a level's ready screen begins.
  static void StartTask();
  // After a win, from the result screen.
  static void OnNewLevelPassed();
  // Makes a kept-alive object "PassLevelRewardMgr" with one unless one exists.
  static void CreateInstance();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void GiveGift();
};
