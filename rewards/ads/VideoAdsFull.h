#pragma once

#include <string>

#include "engine/core/Component.h"

// The video network, one instance kept across scenes: initialised with its
// game id (in test mode unless the scene says otherwise); ShowAd shows its
// placement and logs how it ended.
class VideoAdsFull : public Engine::Component {
 public:
  static VideoAdsFull* mInstance;
  std::string gameId;
  std::string placementId;
  bool testMode = true;

  static void ShowAd();

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
};
