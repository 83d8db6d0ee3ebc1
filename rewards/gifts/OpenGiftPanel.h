#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Engine {
class Button;
class Slider;
class Text;
}  // namespace Engine

// The gift box the win screen opens: it gives its hint items by itself
// 1.5 s after it opens, counts 15 s down, and doubles the gift for a watched
// video.
class OpenGiftPanel : public Engine::Component {
 public:
  // Run whenever the panel closes; the result screen sets it.
  static std::function<void()> mActionWhenClose;

  // Scene data.
  Engine::Text* m_ItemCount = nullptr;
  Engine::Button* m_WatchAdBtn = nullptr;
  Engine::Slider* m_TimeCountDown = nullptr;
  int mAddTipCount = 1;

  float mCountDownTime = 15;

  void OnPlayAdBtn();
  void OnCloseBtn();

 protected:
  void OnShown() override;

 private:
  Engine::Routine PayDefaultItem();
  Engine::Routine PlayOpenSfx();
  Engine::Routine TimeCountingDown();
  Engine::Routine PlayDoubleSoundEffect();
  Engine::Routine CloseAfter(float seconds);
  void OnWatched();
};
