#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The picture of one demo advertisement on its own canvas above everything,
// kept across scene loads until it closes. A full-screen card counts down
// and closes by itself at the end, having run "to its end" (a rewarded card
// then grants its reward); its close button ends it earlier, cutting the
// viewing short.
class DemoAdCard : public Engine::Component {
 public:
  enum class EKind { Banner, Interstitial, Rewarded };
  // The banner strip along the bottom edge, in canvas units.
  static constexpr float kBannerHeight = 42;

  static DemoAdCard* Create(EKind kind, float seconds);

  // Set by the network before the card starts.
  std::function<void()> mOnFinished;   // ran to its end, then closed
  std::function<void()> mOnCancelled;  // closed before its end
  // Scene data of the card.
  Engine::Text* m_CountDownText = nullptr;
  Engine::Button* m_CloseBtn = nullptr;

  EKind mKind = EKind::Interstitial;
  float mSeconds = 0;
  float mTimeLeft = 0;

  bool HasRunToItsEnd() const { return mTimeLeft <= 0; }
  void Close();
  // The full-screen card on screen, or null: the game's keys leave the
  // screens beneath it alone, and Escape stands for its close button.
  static DemoAdCard* FullScreenShown();

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  static DemoAdCard* Build(EKind kind, float seconds);
  void ShowCountDown();
  Engine::Subscription mCloseClick;
  bool mClosed = false;
};
