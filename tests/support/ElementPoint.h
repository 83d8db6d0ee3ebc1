#pragma once

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// The screen pixel at the middle of an interface element, bottom-left origin,
// as the pointer reports it: where a tap on the element lands.
inline Engine::Vector2 ElementPoint(const Engine::Object* element) {
  const auto* rect = element->GetComponent<Engine::RectTransform>();
  const Engine::Rect screen = rect->GetCanvas()->ToScreen(rect->GetCanvasRect());
  return {screen.CenterX(), Engine::Screen::Height() - screen.CenterY()};
}
