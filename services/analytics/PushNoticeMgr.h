#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Local notifications, which this platform does not schedule: the calls
// stay so the callers read as on a phone; only the "added" mark is kept.
class PushNoticeMgr : public Engine::Component {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  static PushNoticeMgr* mInstance;
  bool mPushAdded = false;

  void Add(int id, const std::string& noticeTitle, const std::string& noticeText, DateTime fireDate) {
    (void)id;
    (void)noticeTitle;
    (void)noticeText;
    (void)fireDate;
  }
  void Clear(const std::vector<int>& idlist) { (void)idlist; }
  void AddPushNotices() { mPushAdded = true; }
  // The app going to the background is when notices would be scheduled.
  void OnApplicationPause(bool paused) {
    if (paused) mPushAdded = true;
  }

 protected:
  void OnCreated() override { mInstance = this; }
  void OnDestroyed() override {
    if (mInstance == this) mInstance = nullptr;
  }
};
