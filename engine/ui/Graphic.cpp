/*
 * Finds a graphic's rectangle through its object and tests points against it, missing every point
 * when no RectTransform exists.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const { return GetObject()->GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vector2 p) const {
  const RectTransform* rect = GetRectTransform();
  return rect && rect->GetCanvasRect().Contains(p.x, p.y);
}

}  // namespace Engine
