#pragma once

#include <string>

#include "engine/core/Component.h"

// The second network's interstitial, one instance kept across scenes:
// requested when it starts, shown by ShowAd once loaded (used once after
// the start-up logos).
class AdmobManagerInt : public Engine::Component {
 public:
  static AdmobManagerInt* mInstance;
  std::string unitId;
  bool mRequested = false;

  static void ShowAd();

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
};
