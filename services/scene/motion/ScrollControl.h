#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace Engine {
class Object;
}

// A kinetic scroller of a world-space object along one axis: drag it, fling
// it, and it bounces back when pulled past either end. Vertically the object
// runs from its initial y up to y + range; horizontally from its initial x
// down to x - range.
class ScrollControl : public Engine::Component {
 public:
  // Scene data.
  Engine::Object* scrollObj = nullptr;
  bool isVertical = true;
  float maxScrollDistance = 0;
  float scrollSpeedRadio = 0.015f;
  bool disabled = false;
  Engine::Object* initTransform = nullptr;
  Engine::Object* touchAreaMask = nullptr;
  bool autoUpdateChildObjVisibility = true;

  Engine::Rect touchRect;
  float scrollRatioByScreen = 2;
  float mTouchMaskActiveDistance = 2;
  float bounceSpeed = 2;
  float bounceMaxDist = 1;

  bool mouseDown = false;
  bool autoScrolling = false;
  Engine::Vector3 mouseOldPos;
  Engine::Vector3 mouseDownPos;
  float deltaMove = 0;
  float initialPos = 0;
  bool mbMobileDevice = false;
  float moveDeltaSpeed = 0;
  // +1 or -1 along the scroll's own direction (up; left when horizontal), 0 at rest.
  float moveDir = 0;
  bool bouncing = false;

  void ResetPos();
  // The scrolled coordinate: y, or -x when horizontal, so the range always
  // runs from initialPos upwards.
  float GetScrollPos() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnHidden() override;

 private:
  void Press();
  void Drag();
  void Release();
  void AutoMove();
  void Move(float delta);
  void SetScrollPos(float value);
  bool IsBeyondAnEnd() const;
  void BounceBackIfBeyond();
  void UpdateChildVisibility();
  void ShowMask(bool show);
};
