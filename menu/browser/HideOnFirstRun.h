#pragma once

#include "engine/core/Component.h"

// Hides its object during the very first run of the game (a launch count of
// at most one), so a new player meets a quieter screen.
class HideOnFirstRun : public Engine::Component {
 protected:
  void OnStart() override;
};
