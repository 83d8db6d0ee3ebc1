#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class RectTransform;
}
class PingPongAnim;

// The title screen's big play button. It slides sideways under the finger:
// far enough right (or a tap, for a new player) continues the game, far
// enough left (or a tap, once level 1 has a star) opens the level browser;
// a short slide springs back.
class PlayButton : public Engine::Component, public Engine::PointerHandler {
 public:
  // Fires "OnEnterNextGame" / "OnEnterCategoryUI" after the touch feedback.
  void EnterNextGame();
  void EnterCategoryUI();

  void OnPointerDown();
  void OnPointerUp();

  // The button's rest-relative x in canvas units.
  float ButtonX() const;

  bool TakesPress() const override { return true; }
  void OnPointerDown(const Engine::PointerEvent&) override { OnPointerDown(); }
  void OnPointerUp(const Engine::PointerEvent&, bool) override { OnPointerUp(); }

  PingPongAnim* m_PingPongAnim = nullptr;

  bool mIsPointerDown = false;
  Engine::Vector3 mMouseDownPos;
  Engine::Vector3 mMouseDownButtonPos;
  Engine::RectTransform* mRectTranform = nullptr;
  float mCanvasWidth = 640;
  float mMouseDownMoveXDelta = 0;
  bool mResetPos = false;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnUpdate() override;

 private:
  void SetButtonX(float x);
  // An action fires once per press: the finger may stay past the line.
  bool mEntered = false;
};
