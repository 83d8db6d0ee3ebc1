#pragma once

#include "engine/core/Component.h"

// Scrolls its sprite's picture through the material's scroll values, the
// offset wrapping within -1..1.
class UVScrollCtrl : public Engine::Component {
 public:
  // Scene data.
  float speedX = 0;
  float speedY = 0;

  float mScrollX = 0;
  float mScrollY = 0;
  bool mStopped = false;

  void Stop(bool resetPos);
  void Stop() { Stop(true); }

 protected:
  void OnUpdate() override;
  virtual void Apply();
};
