#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// The development panel: buttons that pass levels and grant hint items, to
// reach any part of the game quickly. Kept across scene loads once started.
class _Debug : public Engine::Component {
 public:
  static bool IsOn;

  // Passes the next (at most 5) levels of the category with 3 stars and the
  // best mark, then saves and opens the menu.
  void OnPassLevelBtn(uint16_t categoryID);
  // Passes every level but the last one of the catalogue, then saves and
  // opens the menu.
  void OnPassAllBtn();
  void OnAddItem();
  void OnHideBtn();

 protected:
  void OnStart() override;

 private:
  static void PassLevel(uint16_t levelID);
};
