#include "engine/ui/FocusNavigator.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine {

namespace {

// Where a widget lies in screen pixels, bottom-left origin as input reports.
bool ScreenRectOf(const Component& widget, Rect& rect) {
  const auto* transform = widget.GetObject()->GetComponent<RectTransform>();
  const Canvas* canvas = transform ? transform->GetCanvas() : nullptr;
  if (!canvas) return false;
  const float scale = canvas->GetScaleFactor();
  const Rect r = transform->GetCanvasRect();
  rect = {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
  return rect.width > 0 && rect.height > 0;
}

Vector2 CentreOf(const Rect& r) { return {r.CenterX(), r.CenterY()}; }

// Where a tap reaches the widget: its centre, else another point of it (a
// list item whose middle holds a bar of its own); false where none does.
bool TapPointOf(Component& widget, Vector2& at) {
  Rect rect;
  if (!ScreenRectOf(widget, rect)) return false;
  static constexpr float kSpots[] = {0.5f, 0.25f, 0.75f};
  for (float fy : kSpots) {
    for (float fx : kSpots) {
      at = {rect.x + rect.width * fx, rect.y + rect.height * fy};
      if (EventSystem::PressTargetAt(at) == &widget) return true;
    }
  }
  return false;
}

// The widgets a tap could press now. A slider is left out: a tap at its
// middle would set it there.
std::vector<Component*> Pressable() {
  std::vector<Component*> found;
  for (PointerHandler* handler : Object::FindObjectsOfType<PointerHandler>()) {
    auto* widget = dynamic_cast<Component*>(handler);
    if (!widget || !widget->IsEnabled() || !handler->TakesPress() || !handler->TakesFocus() || dynamic_cast<Slider*>(widget)) continue;
    if (!widget->GetObject()->IsShownInHierarchy()) continue;
    Vector2 at;
    if (TapPointOf(*widget, at)) found.push_back(widget);
  }
  return found;
}

bool IsPressable(const Component* widget, const std::vector<Component*>& pressable) {
  for (const Component* each : pressable) {
    if (each == widget) return true;
  }
  return false;
}

// The widget nearest `from` that lies the way of `direction`, favouring
// those straight ahead over those off to a side.
Component* Nearest(Vector2 from, Vector2 direction, const std::vector<Component*>& pressable, const Component* skip) {
  Component* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Component* widget : pressable) {
    if (widget == skip) continue;
    Rect rect;
    ScreenRectOf(*widget, rect);
    const Vector2 to = CentreOf(rect);
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float ahead = dx * direction.x + dy * direction.y;
    if (direction.x != 0 || direction.y != 0) {
      if (ahead <= 1) continue;
    }
    const float aside = std::fabs(dx * direction.y - dy * direction.x);
    const float score = direction.x == 0 && direction.y == 0 ? std::hypot(dx, dy) : ahead + 2 * aside;
    if (score < bestScore) {
      bestScore = score;
      best = widget;
    }
  }
  return best;
}

}  // namespace

void FocusNavigator::OnUpdate() {
  const Input& input = Input::Current();
  Vector2 direction;
  if (input.IsKeyDown("Up")) direction = {0, 1};
  else if (input.IsKeyDown("Down")) direction = {0, -1};
  else if (input.IsKeyDown("Left")) direction = {-1, 0};
  else if (input.IsKeyDown("Right")) direction = {1, 0};
  const bool press = input.IsKeyDown("Return") || input.IsKeyDown("Space") || input.IsKeyDown("Keypad Enter");
  if (direction.x == 0 && direction.y == 0 && !press) return;

  const std::vector<Component*> pressable = Pressable();
  Component* focused = mFocused.Get();
  if (!IsPressable(focused, pressable)) {
    // The first key only shows where the focus is.
    Component* first = Nearest({Screen::Width() / 2, Screen::Height() / 2}, {}, pressable, nullptr);
    mFocused = first ? first->GetRef() : Ref<Component>{};
    return;
  }
  Rect rect;
  ScreenRectOf(*focused, rect);
  if (press) {
    auto* handler = dynamic_cast<PointerHandler*>(focused);
    Vector2 at;
    TapPointOf(*focused, at);
    const PointerEvent tap{at, at, {}};
    handler->OnPointerDown(tap);
    // The press may have closed the screen it was on; the widget is then gone.
    if (auto* still = dynamic_cast<PointerHandler*>(mFocused.Get())) still->OnPointerUp(tap, true);
    return;
  }
  if (Component* next = Nearest(CentreOf(rect), direction, pressable, focused)) mFocused = next->GetRef();
}

bool FocusNavigator::IsOverlayVisible() const {
  // A dialog opened over the focused widget hides the ring until a key
  // brings the focus into the dialog.
  Component* focused = mFocused.Get();
  Vector2 at;
  return focused && focused->GetObject()->IsShownInHierarchy() && TapPointOf(*focused, at);
}

void FocusNavigator::DrawOverlay(DrawList& list, Vector2 screenSize) {
  Rect rect;
  const Component* focused = mFocused.Get();
  if (!focused || !ScreenRectOf(*focused, rect)) return;
  // Draw lists take top-left origins.
  const float pad = 4, width = 4;
  const Rect ring{rect.x - pad, screenSize.y - rect.yMax() - pad, rect.width + 2 * pad, rect.height + 2 * pad};
  const Color gold = Color::FromBytes(0xFF, 0xC8, 0x2E);
  list.AddSolid({ring.x, ring.y, ring.width, width}, gold);
  list.AddSolid({ring.x, ring.yMax() - width, ring.width, width}, gold);
  list.AddSolid({ring.x, ring.y, width, ring.height}, gold);
  list.AddSolid({ring.xMax() - width, ring.y, width, ring.height}, gold);
}

}  // namespace Engine
