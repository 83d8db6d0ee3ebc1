/*
 * Keeps one shared list of lanes, the last shown at the end, which Current walks backwards to the
 * first lane still shown. It holds plain pointers, so OnDestroyed must take a lane out before it
 * dangles.
 */
#include "services/tips/TipLane.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
// In the order they were last shown; a hidden lane stays listed until it goes.
std::vector<TipLane*>& Lanes() {
  static std::vector<TipLane*> lanes;
  return lanes;
}
}  // namespace

TipLane* TipLane::Current() {
  const auto& lanes = Lanes();
  for (auto lane = lanes.rbegin(); lane != lanes.rend(); ++lane) {
    if ((*lane)->IsShown()) return *lane;
  }
  return nullptr;
}

bool TipLane::ScreenRect(Engine::Rect& out) const {
  const auto* rect = GetComponent<Engine::RectTransform>();
  Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return false;
  out = canvas->ToScreen(rect->GetCanvasRect());
  return true;
}

void TipLane::OnShown() {
  auto& lanes = Lanes();
  // Removed before it is added, so a lane is listed once: showing A, B and A again leaves B, A.
  lanes.erase(std::remove(lanes.begin(), lanes.end(), this), lanes.end());
  lanes.push_back(this);
}

void TipLane::OnDestroyed() {
  auto& lanes = Lanes();
  lanes.erase(std::remove(lanes.begin(), lanes.end(), this), lanes.end());
}
