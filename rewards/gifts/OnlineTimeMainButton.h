#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

// The floating gift button: shows the countdown to the next gift, or an
// open sign when one is ready. A tap opens the gift boxes; a drag moves the
// button up and down the screen edge it sits on.
class OnlineTimeMainButton : public Engine::Component, public Engine::PointerHandler {
 public:
  static constexpr float kRefreshInterval = 0.5f;
  // A release closer than this to the press is a tap.
  static constexpr float kClickDistance = 6.0f;

  // Scene data.
  Engine::Text* m_TimeText = nullptr;
  Engine::Object* m_OpenSign = nullptr;

  float mTimeFlies = 10;
  bool mIsMouseDown = false;
  Engine::Vector2 mMouseDownScreenPos;
  // Button centre minus pointer at the press, in screen pixels.
  Engine::Vector2 mMouseDownPosAndButtonPosDiffInWorld;

  bool TakesPress() const override { return true; }
  void OnPointerDown(const Engine::PointerEvent& e) override;
  void OnPointerUp(const Engine::PointerEvent& e, bool inside) override;
  void OnPointerCancel() override { mIsMouseDown = false; }

 protected:
  void OnShown() override;
  void OnUpdate() override;

 private:
  void Refresh();
  // Screen pixels per unit of the parent, and the parent's centre on screen.
  float PixelsPerUnit() const;
  Engine::Vector2 ParentCentreOnScreen() const;
};
