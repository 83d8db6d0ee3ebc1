/*
 * Turns pointer movement into a scroll position along one axis. OnUpdate sends a press inside
 * touchRect to Press, the held frames to Drag and the letting go to Release; with the pointer up,
 * AutoMove glides or bounces. These movements all go through Move, which stops a pull at the
 * overshoot limit and ends a bounce at the edge. The flags mouseDown, autoScrolling and bouncing
 * choose the step, and OnStart must have set touchRect and initialPos before.
 */
#include "services/scene/motion/ScrollControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/helpers/H.h"

namespace {

// A world rectangle on the screen, in pixels from the bottom-left corner.
Engine::Rect ScreenRectOf(const Engine::Rect& world) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return {};
  const Engine::Vector3 lo = camera->WorldToScreenPoint({world.x, world.y, 0});
  const Engine::Vector3 hi = camera->WorldToScreenPoint({world.xMax(), world.yMax(), 0});
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlaps(const Engine::Rect& a, const Engine::Rect& b) {
  // The comparisons are inclusive, so rectangles that only share an edge count as overlapping.
  return a.x <= b.xMax() && a.xMax() >= b.x && a.y <= b.yMax() && a.yMax() >= b.y;
}

}  // namespace

void ScrollControl::OnStart() {
  ShowMask(false);
  auto* sprite = GetComponent<Engine::SpriteRenderer>();
  if (sprite) sprite->mColor = {1, 1, 1, 0};
  if (auto* rect = GetComponent<Engine::RectTransform>(); rect && rect->GetCanvas()) {
    const Engine::Rect screen = rect->GetCanvas()->ToScreen(rect->GetCanvasRect());
    // ToScreen answers a top-left origin; input uses the bottom-left one.
    const Engine::Camera* camera = Engine::Camera::Main();
    const float height = camera ? camera->PixelHeight() : screen.yMax();
    touchRect = {screen.x, height - screen.yMax(), screen.width, screen.height};
  } else if (sprite) {
    touchRect = ScreenRectOf(sprite->GetBounds());
  }
  if (initTransform) {
    const Engine::Vector3 p = initTransform->GetLocalPosition();
    // Same sign rule as GetScrollPos: a horizontal start at x = 3 gives -3, and scrolling on to x
    // = 1 gives -1, two units into the range.
    initialPos = isVertical ? p.y : -p.x;
  }
  if (const Engine::Camera* camera = Engine::Camera::Main()) {
    // The ratio shrinks as the pixel count grows, so a drag over the same share of the screen
    // scrolls equally far: at a height of 1600 it is 0.5, and 100 pixels at the default speed of
    // 0.015 move 0.75 units.
    scrollRatioByScreen = isVertical ? 800.0f / camera->PixelHeight() : 480.0f / camera->PixelWidth();
    mTouchMaskActiveDistance *= 1600.0f / camera->PixelHeight();
  }
  mbMobileDevice = false;  // the desktop has a mouse
}

float ScrollControl::GetScrollPos() const {
  if (!scrollObj) return 0;
  const Engine::Vector3 p = scrollObj->GetLocalPosition();
  return isVertical ? p.y : -p.x;
}

void ScrollControl::SetScrollPos(float value) {
  if (!scrollObj) return;
  Engine::Vector3 p = scrollObj->GetLocalPosition();
  if (isVertical) {
    p.y = value;
  } else {
    p.x = -value;
  }
  scrollObj->SetLocalPosition(p);
}

void ScrollControl::OnUpdate() {
  if (disabled || !scrollObj) return;
  if (H::IsPointerDown()) {
    const Engine::Vector3 pointer = H::PointerPosition();
    if (touchRect.Contains(pointer.x, pointer.y)) Press();
  }
  if (mouseDown && H::IsPointerUp()) {
    Release();
  } else if (mouseDown && !bouncing) {
    Drag();
  }
  if (!mouseDown && autoScrolling) AutoMove();
}

void ScrollControl::Press() {
  mouseDown = true;
  autoScrolling = false;
  mouseOldPos = mouseDownPos = H::PointerPosition();
  moveDeltaSpeed = 0;
  moveDir = 0;
  deltaMove = 0;
  bouncing = false;
}

void ScrollControl::Drag() {
  const Engine::Vector3 pointer = H::PointerPosition();
  const float dx = pointer.x - mouseDownPos.x, dy = pointer.y - mouseDownPos.y;
  if (std::fabs(isVertical ? dy : dx) > mTouchMaskActiveDistance) ShowMask(true);
  deltaMove = 0;
  if (isVertical) {
    if (std::fabs(dy) > std::fabs(dx)) {
      // The step is the movement since the last frame, while the axis test above uses the whole
      // path since the press.
      deltaMove = (pointer.y - mouseOldPos.y) * scrollSpeedRadio * scrollRatioByScreen;
      Move(deltaMove);
    }
    if (!mouseDown) return;  // pulled to the overshoot limit: the bounce took over
  } else if (std::fabs(dy) < std::fabs(dx)) {
    deltaMove = -(pointer.x - mouseOldPos.x) * scrollSpeedRadio * scrollRatioByScreen;
    Move(deltaMove);
    if (!mouseDown) return;
  } else if (std::fabs(dy) > 1) {
    // A vertical gesture on a horizontal scroller belongs to someone else.
    mouseDown = false;
    BounceBackIfBeyond();
    return;
  }
  mouseOldPos = pointer;
  const float dt = Engine::Time::DeltaTime();
  if (deltaMove != 0 && dt > 0) {
    // Averaging with the earlier speed smooths the fling: a speed of 4 followed by a frame at 8
    // gives 6.
    moveDeltaSpeed = (std::fabs(deltaMove / dt) + moveDeltaSpeed) / 2;
    moveDir = deltaMove > 0 ? 1.0f : -1.0f;
  }
}

void ScrollControl::Release() {
  mouseDown = false;
  autoScrolling = true;
  const float dt = Engine::Time::DeltaTime();
  // Mixes in the last Drag's movement once more. If the pointer rested in that frame, deltaMove is
  // 0 and the speed is halved.
  if (dt > 0) moveDeltaSpeed = (std::fabs(deltaMove / dt) + moveDeltaSpeed) / 2;
  BounceBackIfBeyond();
}

bool ScrollControl::IsBeyondAnEnd() const {
  const float pos = GetScrollPos();
  return pos < initialPos || pos > initialPos + maxScrollDistance;
}

void ScrollControl::BounceBackIfBeyond() {
  if (!IsBeyondAnEnd()) return;
  const float pos = GetScrollPos();
  bouncing = true;
  autoScrolling = true;
  moveDeltaSpeed = bounceSpeed;
  moveDir = pos < initialPos ? 1.0f : -1.0f;
}

void ScrollControl::AutoMove() {
  const float dt = Engine::Time::DeltaTime();
  // Friction takes three times the speed per second, but at least 15, so the glide comes to a full
  // stop: in 0.1 seconds speed 10 falls to 7, and speed 2 to 0.5. A bounce keeps its speed, as it
  // must reach the edge to end.
  if (!bouncing) moveDeltaSpeed = std::max(0.0f, moveDeltaSpeed - std::max(15.0f, 3 * moveDeltaSpeed) * dt);
  if (moveDeltaSpeed > 0) {
    Move(std::min(20.0f, moveDeltaSpeed) * dt * moveDir);
  } else {
    autoScrolling = false;
    moveDir = 0;
    ShowMask(false);
  }
}

void ScrollControl::Move(float delta) {
  float next = GetScrollPos() + delta;
  const float top = initialPos + maxScrollDistance;
  if (bouncing) {
    // The bounce ends in the step that crosses the edge and lands exactly on it: with initialPos
    // 0, a step of 0.03 from -0.02 gives 0, not 0.01. The zero speed then lets the next AutoMove
    // clear autoScrolling and hide the mask.
    if ((delta > 0 && next >= initialPos && GetScrollPos() < initialPos) ||
        (delta < 0 && next <= top && GetScrollPos() > top)) {
      next = delta > 0 ? initialPos : top;
      bouncing = false;
      moveDeltaSpeed = 0;
    }
  } else if (next >= top + bounceMaxDist || next <= initialPos - bounceMaxDist) {
    const bool pastTop = next >= top + bounceMaxDist;
    // With initialPos 0, a range of 10 and bounceMaxDist 1, a pull to 11.4 is held at 11.
    next = pastTop ? top + bounceMaxDist : initialPos - bounceMaxDist;
    // Ends the drag though the pointer may still be down; Drag checks this flag after Move and
    // leaves early.
    mouseDown = false;
    autoScrolling = true;
    bouncing = true;
    moveDeltaSpeed = bounceSpeed;
    moveDir = pastTop ? -1.0f : 1.0f;
  }
  SetScrollPos(next);
  if (autoUpdateChildObjVisibility) UpdateChildVisibility();
}

void ScrollControl::UpdateChildVisibility() {
  for (size_t i = 0; i < scrollObj->GetChildCount(); ++i) {
    Engine::Object* child = scrollObj->GetChild(i);
    if (child->GetTag() == "NoDynamicUpdateVisibility") continue;
    auto* sprite = child->GetComponent<Engine::SpriteRenderer>();
    if (!sprite || !sprite->mSprite) continue;
    child->SetShown(Overlaps(ScreenRectOf(sprite->GetBounds()), touchRect));
  }
}

void ScrollControl::ShowMask(bool show) {
  if (touchAreaMask) touchAreaMask->SetShown(show);
}

void ScrollControl::ResetPos() { SetScrollPos(initialPos); }

void ScrollControl::OnHidden() {
  // Forgets the press and any motion, so a pointer let go while hidden doesn't leave a drag
  // running at the next showing.
  mouseDown = false;
  autoScrolling = false;
  bouncing = false;
  moveDeltaSpeed = 0;
  moveDir = 0;
}
