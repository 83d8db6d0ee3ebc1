#pragma once

#include "engine/core/Component.h"

// Drives the scene "Start": once the logos have played it leaves for the
// daily award and shows the start-up advertisement.
class StartMgr : public Engine::Component {
 public:
  // Loads "Award" ("Menu" while the game has no award scene).
  static void GotoNextScene();

 protected:
  void OnStart() override;
};
