#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "services/tips/TipPanelBase.h"

// Where the things a player presses sit on the screen, to show that no two
// of them overlap and that none leaves the screen, at every window shape.
struct ScreenPlace {
  std::string name;
  Engine::Rect rect;  // screen pixels, top-left origin
};

inline bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

inline Engine::Rect Intersection(const Engine::Rect& a, const Engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The part of an interface element a press can reach: its rectangle cut by
// the masks above it (a list's rows scrolled out of view are not there);
// false when nothing of it shows.
inline bool PlaceOf(Engine::Object* object, ScreenPlace& place) {
  if (!object->IsShownInHierarchy()) return false;
  auto* rect = object->GetComponent<Engine::RectTransform>();
  Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return false;
  Engine::Rect shown = rect->GetCanvasRect();
  for (Engine::Object* up = object->GetParent(); up; up = up->GetParent()) {
    auto* mask = up->GetComponent<Engine::RectMask2D>();
    auto* maskRect = up->GetComponent<Engine::RectTransform>();
    if (mask && mask->IsEnabled() && maskRect) shown = Intersection(shown, maskRect->GetCanvasRect());
  }
  if (shown.width <= 0 || shown.height <= 0) return false;
  place = {object->GetName(), canvas->ToScreen(shown)};
  return true;
}

// Every control a press can reach under `root` (the whole world when null):
// shown elements that take presses, buttons only while usable. A tip passes
// over the screen for a few seconds and is left out.
inline std::vector<ScreenPlace> ControlsOnScreen(Engine::Object* root = nullptr) {
  std::vector<ScreenPlace> places;
  for (Engine::PointerHandler* handler : Engine::Object::FindObjectsOfType<Engine::PointerHandler>()) {
    auto* component = dynamic_cast<Engine::Component*>(handler);
    if (!component || !handler->TakesPress()) continue;
    Engine::Object* object = component->GetObject();
    if (object->GetComponent<TipPanelBase>()) continue;
    if (auto* button = dynamic_cast<Engine::Button*>(handler); button && !button->mInteractable) continue;
    bool under = !root;
    for (Engine::Object* up = object; up && !under; up = up->GetParent()) under = up == root;
    ScreenPlace place;
    if (under && PlaceOf(object, place)) places.push_back(place);
  }
  return places;
}

// What is wrong with a screen's places: each one off the screen and each
// pair that overlaps, one a line; empty when the layout is clean.
inline std::string LayoutFaults(const std::vector<ScreenPlace>& places, Engine::Vector2 screen) {
  std::string faults;
  for (size_t i = 0; i < places.size(); ++i) {
    const Engine::Rect& r = places[i].rect;
    if (r.x < 0 || r.y < 0 || r.xMax() > screen.x || r.yMax() > screen.y) faults += places[i].name + " leaves the screen\n";
    for (size_t j = i + 1; j < places.size(); ++j) {
      if (Overlap(r, places[j].rect)) faults += places[i].name + " and " + places[j].name + " overlap\n";
    }
  }
  return faults;
}
