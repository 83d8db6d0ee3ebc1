#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// Blinks its sprite and its children (but those with an ignored tag) on and
// off a number of times.
class BlinkSprite : public Engine::Component {
 public:
  // Scene data.
  std::vector<std::string> m_IgnoreTags;
  float m_BlinkInterval = 1;
  int m_BlinkCount = 100000;

  bool mCurEnableState = true;

  // Starts again with the first toggle at once.
  void Blink(int count, float interval);
  int BlinksLeft() const { return mBlinksLeft; }

 protected:
  void OnShown() override;
  void OnUpdate() override;

 private:
  void Toggle();
  int mBlinksLeft = 0;
  float mTimer = 0;
};
