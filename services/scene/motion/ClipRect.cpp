/*
 * Measures the object's own rectangle, turns it into fractions of the screen and hands it to the
 * ClipObj on clipRootObj. This happens at start, unless disabled, and again whenever
 * UpdateClipRect is called; nothing here follows later movement.
 */
#include "services/scene/motion/ClipRect.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/scene/motion/ClipObj.h"

void ClipRect::OnStart() {
  // Only the alpha is cleared, as the sprite's bounds are still needed for measuring.
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->mColor.a = 0;
  if (!disableUpdateFromStart) UpdateClipRect();
}

void ClipRect::UpdateClipRect() {
  const float width = Engine::Screen::Width(), height = Engine::Screen::Height();
  if (width <= 0 || height <= 0) return;
  Engine::Rect screen;  // pixels, bottom-left origin
  if (auto* rect = GetComponent<Engine::RectTransform>(); rect && rect->GetCanvas()) {
    const Engine::Rect topDown = rect->GetCanvas()->ToScreen(rect->GetCanvasRect());
    // Flips the top-left origin: on a screen 1000 pixels high, a rectangle from 100 down to 300
    // gets y = 1000 - 300 = 700.
    screen = {topDown.x, height - topDown.yMax(), topDown.width, topDown.height};
  } else if (auto* sprite = GetComponent<Engine::SpriteRenderer>(); sprite && Engine::Camera::Main()) {
    const Engine::Rect bounds = sprite->GetBounds();
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Vector3 lo = camera->WorldToScreenPoint({bounds.x, bounds.y, 0});
    const Engine::Vector3 hi = camera->WorldToScreenPoint({bounds.xMax(), bounds.yMax(), 0});
    screen = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  } else {
    return;
  }
  const Engine::Rect unit{screen.x / width, screen.y / height, screen.width / width, screen.height / height};
  if (clipRootObj) {
    if (auto* clip = clipRootObj->GetComponent<ClipObj>()) clip->SetClipScreenRect(unit);
  }
}
