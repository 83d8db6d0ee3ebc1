/*
 * Fits an element to the real screen by multiplying its scale once. A plain object takes the
 * clamped change of the screen's ratio, while a full-screen picture is measured in screen pixels
 * and grown until it reaches all four edges. Both ways use one factor for x and y, which keeps the
 * proportions.
 */
#include "services/helpers/UIAdapter.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Engine::Rect;
using Engine::Screen;

namespace {

constexpr float kPortraitRatio = 0.6666667f;
constexpr float kLandscapeRatio = 1.5f;

// The picture's rectangle in screen pixels, bottom-left origin; false when
// the object shows none.
bool ScreenBoundsOf(const Engine::Object& object, Rect& bounds) {
  if (const auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !renderer->mSprite) return false;
    const Rect world = renderer->GetBounds();
    const Engine::Vector3 min = camera->WorldToScreenPoint({world.x, world.y, 0});
    const Engine::Vector3 max = camera->WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    bounds = {min.x, min.y, max.x - min.x, max.y - min.y};
    return true;
  }
  const auto* image = object.GetComponent<Engine::Image>();
  const auto* rect = object.GetComponent<Engine::RectTransform>();
  const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!image || !canvas) return false;
  // The canvas rectangle is in canvas units; at a scale factor of 1.5, 100 units are 150 pixels.
  const float scale = canvas->GetScaleFactor();
  const Rect inCanvas = rect->GetCanvasRect();
  bounds = {inCanvas.x * scale, inCanvas.y * scale, inCanvas.width * scale, inCanvas.height * scale};
  return true;
}

// How much a span [min, max] must grow about its centre to reach both ends
// of [0, size]; 1 when it already does.
float CoverFactor(float min, float max, float size) {
  if (min <= 0 && max >= size) return 1;
  // A picture with no extent cannot be grown to cover anything.
  if (max - min <= 0) return 1;
  // Growth is about the centre, so the wider gap decides. A span of 50 to 450 on a size of 600 has
  // gaps of 50 and 150 and a half extent of 200: 150 / 200 + 1 = 1.75, which gives -100 to 600.
  return std::max(min, size - max) / ((max - min) * 0.5f) + 1;
}

}  // namespace

float UIAdapter::AccrodingScreenRatio() { return Screen::Width() < Screen::Height() ? kPortraitRatio : kLandscapeRatio; }

float UIAdapter::ScreenRatioChangedValue() {
  const float height = Screen::Height();
  // A 16:9 landscape screen gives 1.7778 / 1.5, about 1.185.
  return height > 0 ? Screen::Width() / height / AccrodingScreenRatio() : 1.0f;
}

void UIAdapter::OnCreated() {
  // Adapting multiplies the scale the object already has, so a second run would enlarge or shrink
  // it again.
  if (mAlreadyAdapted) return;
  mAlreadyAdapted = true;
  if (m_Type == EObjType::FullScreenSprite) {
    AdaptFullScreenSprite();
  } else {
    AdaptSimple();
  }
}

void UIAdapter::AdaptSimple() {
  const float factor = std::clamp(ScreenRatioChangedValue(), m_ClampMinValue, m_ClampMaxValue);
  Engine::Vector3 scale = GetObject()->GetLocalScale();
  scale.x *= factor;
  scale.y *= factor;
  GetObject()->SetLocalScale(scale);
}

void UIAdapter::AdaptFullScreenSprite() {
  Rect bounds;
  // With nothing to measure the scale stays as it was.
  if (!ScreenBoundsOf(*GetObject(), bounds)) return;
  const float a = CoverFactor(bounds.x, bounds.xMax(), Screen::Width());
  const float b = CoverFactor(bounds.y, bounds.yMax(), Screen::Height());
  // The larger factor covers both axes; the picture may then run past the screen on the other one.
  const float factor = std::max(a, b);
  Engine::Vector3 scale = GetObject()->GetLocalScale();
  scale.x *= factor;
  scale.y *= factor;
  GetObject()->SetLocalScale(scale);
}
