/*
 * Turns the pointer state polled each frame into PointerHandler calls. OnUpdate handles down,
 * movement and up in that order, so a frame that holds several of them still delivers a sensible
 * sequence. A down picks the press and drag targets, the start of a drag may drop the press
 * target, and an up or Cancel clears both. Targets are kept as Refs and looked up through Press
 * and Drag, because a widget can vanish between frames or during a handler call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

EventSystem* gCurrent = nullptr;

// The nearest component from the object upwards that answers `wants`.
Component* FindHandler(Object* object, bool (PointerHandler::*wants)() const) {
  // Disabled handlers are passed over and the search goes on to the parents. Press and drag are
  // looked up separately, so a button inside a draggable list can take the press while the list
  // takes the drag.
  for (; object; object = object->GetParent()) {
    for (size_t i = 0; i < object->GetComponentCount(); ++i) {
      Component* component = object->GetComponentAt(i);
      auto* handler = dynamic_cast<PointerHandler*>(component);
      if (handler && component->IsEnabled() && (handler->*wants)()) return component;
    }
  }
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() { return gCurrent; }

void EventSystem::OnCreated() { gCurrent = this; }

void EventSystem::OnDestroyed() {
  // A newer event system may have taken gCurrent over in its OnCreated, and must keep it.
  if (gCurrent == this) gCurrent = nullptr;
}

void EventSystem::OnHidden() { Cancel(); }

Graphic* EventSystem::RaycastTop(Vector2 screenPoint) {
  std::vector<Canvas*> canvases = Object::FindObjectsOfType<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->mSortingOrder > b->mSortingOrder; });
  for (Canvas* canvas : canvases) {
    auto hits = canvas->RaycastGraphics(screenPoint);
    if (!hits.empty()) return hits.front();
  }
  return nullptr;
}

Component* EventSystem::PressTargetAt(Vector2 screenPoint) {
  Graphic* hit = RaycastTop(screenPoint);
  return hit ? FindHandler(hit->GetObject(), &PointerHandler::TakesPress) : nullptr;
}

bool EventSystem::IsPointerOverUi() {
  return gCurrent && RaycastTop(Input::Current().GetPointerPosition()) != nullptr;
}

PointerHandler* EventSystem::Press() const { return dynamic_cast<PointerHandler*>(mPressTarget.Get()); }
PointerHandler* EventSystem::Drag() const { return dynamic_cast<PointerHandler*>(mDragTarget.Get()); }

void EventSystem::Cancel() {
  if (PointerHandler* press = Press()) press->OnPointerCancel();
  if (mDragging) {
    // With no new pointer event to report, the drag ends at the last position seen, with no
    // movement.
    if (PointerHandler* drag = Drag()) drag->OnEndDrag({mLastPosition, mPressPosition, {}});
  }
  mPressTarget = {};
  mDragTarget = {};
  mPressedGraphic = {};
  mDragging = false;
}

void EventSystem::OnUpdate() {
  const Input& input = Input::Current();
  const Vector2 at = input.GetPointerPosition();
  if (input.IsPointerDown()) {
    // Ends a press or drag still under way, so its widget isn't left pressed when the targets are
    // replaced.
    Cancel();
    Graphic* hit = RaycastTop(at);
    if (hit) {
      mPressedGraphic = hit->GetRef();
      if (Component* press = FindHandler(hit->GetObject(), &PointerHandler::TakesPress)) mPressTarget = press->GetRef();
      if (Component* drag = FindHandler(hit->GetObject(), &PointerHandler::TakesDrag)) mDragTarget = drag->GetRef();
    }
    mPressPosition = mLastPosition = at;
    if (PointerHandler* press = Press()) press->OnPointerDown({at, at, {}});
  }
  // The release frame counts too, so movement that arrives together with the up is delivered
  // before it. On a down frame the positions are equal and this is skipped.
  if ((input.IsPointerHeld() || input.IsPointerUp()) && !(at == mLastPosition)) {
    const PointerEvent e{at, mPressPosition, at - mLastPosition};
    PointerHandler* drag = Drag();
    // Measured straight from the press, not along the path: with threshold 10, going from (100,
    // 100) to (106, 108) is exactly 10 and starts the drag.
    if (drag && !mDragging && std::hypot(at.x - mPressPosition.x, at.y - mPressPosition.y) >= mDragThreshold) {
      mDragging = true;
      // The press ends without a click unless the same widget drags too
      // (a slider follows the pointer from the press on).
      if (mPressTarget.Get() != mDragTarget.Get()) {
        if (PointerHandler* press = Press()) press->OnPointerCancel();
        // Without a press target, the up below sends no OnPointerUp after the cancel.
        mPressTarget = {};
      }
      drag->OnBeginDrag(e);
    }
    // Also runs in the frame the drag begins, so OnBeginDrag is followed at once by OnDrag with
    // the same event.
    if (drag && mDragging) drag->OnDrag(e);
    mLastPosition = at;
  }
  if (input.IsPointerUp()) {
    const PointerEvent e{at, mPressPosition, {}};
    if (PointerHandler* press = Press()) {
      // Inside when the release lands on the pressed element or one below it.
      Graphic* hit = RaycastTop(at);
      const bool inside = hit && mPressTarget.Get() &&
                          (hit->GetObject() == mPressTarget->GetObject() || hit->GetObject()->IsChildOf(mPressTarget->GetObject()));
      press->OnPointerUp(e, inside);
    }
    if (mDragging) {
      if (PointerHandler* drag = Drag()) drag->OnEndDrag(e);
    }
    mPressTarget = {};
    mDragTarget = {};
    mPressedGraphic = {};
    mDragging = false;
  }
}

}  // namespace Engine
