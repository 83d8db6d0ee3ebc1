/*
 * Works out a sprite's world rectangle and visibility, and stores the named material values that
 * frame composition reads back by name.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Object.h"

namespace Engine {

Rect SpriteRenderer::GetBounds() const {
  if (!mSprite) return {};
  const Vector3 position = GetObject()->GetPosition();
  const Vector3 scale = GetObject()->GetWorldScale();
  const Rect local = mSprite->LocalBounds();
  const float x0 = position.x + local.x * scale.x, x1 = position.x + local.xMax() * scale.x;
  const float y0 = position.y + local.y * scale.y, y1 = position.y + local.yMax() * scale.y;
  // A negative scale swaps the two edges: local 0 to 2 at position 5 with scale -1 gives 5 and 3,
  // returned as x 3 and width 2.
  return {std::fmin(x0, x1), std::fmin(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

void SpriteRenderer::SetMaterialFloat(std::string_view name, float value) {
  // The map's transparent comparison finds the name without building a string; one is made only
  // for a new entry.
  auto found = mMaterialValues.find(name);
  if (found != mMaterialValues.end()) {
    found->second = value;
  } else {
    mMaterialValues.emplace(std::string(name), value);
  }
}

float SpriteRenderer::GetMaterialFloat(std::string_view name, float fallback) const {
  auto found = mMaterialValues.find(name);
  return found == mMaterialValues.end() ? fallback : found->second;
}

bool SpriteRenderer::IsVisible() const { return mSprite && IsEnabled() && GetObject()->IsShownInHierarchy(); }

}  // namespace Engine
