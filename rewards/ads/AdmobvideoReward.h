#pragma once

#include <string>

#include "engine/core/Component.h"

// The second network's rewarded video, used as a full-screen advertisement:
// its callbacks only log and no reward is given.
class AdmobvideoReward : public Engine::Component {
 public:
  static AdmobvideoReward* Instance;
  std::string unitId;

  static void ShowRewardAdd();

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
};
