#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace Engine {

class RectTransform;

// Something an interface element draws in its rectangle. Graphics with
// `mRaycastTarget` take pointer hits (and so count for "pointer over UI").
class Graphic : public Component {
 public:
  Color mColor = Color::White();
  bool mRaycastTarget = true;

  // `screenRect` in pixels (top-left origin); `scale` is pixels per canvas unit.
  virtual void Draw(DrawList& list, const Rect& screenRect, float scale) = 0;
  // Whether a point in canvas units hits it; the rectangle by default.
  virtual bool HitTest(Vector2 canvasPoint) const;
  RectTransform* GetRectTransform() const;
};

}  // namespace Engine
