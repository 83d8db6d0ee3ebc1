#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Object;
}

// Asks the player to rate the game: once per run, on the third entry to the
// menu scene, until the player agrees ("IsRated").
class RateMgr : public Engine::Component {
 public:
  static constexpr float kShowDelay = 0.3f;
  static constexpr float kCloseTime = 0.2f;

  // Scene data: the prompt's root object.
  Engine::Object* m_RateUI = nullptr;

  bool mIsRated = false;
  // Entries to the menu scene in this run.
  static int mMenuSceneEnterCount;

  // Stores "IsRated" at once and opens the game's page in its store.
  void OnYesBtn();
  void OnNoBtn();

  // The prompt's button connections, released with the scene.
  std::vector<Engine::Subscription> mWiring;

 protected:
  void OnStart() override;

 private:
  void Check();
};
