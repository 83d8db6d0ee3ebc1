#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// A text in the element's rectangle: `mFontSize` in canvas units, aligned
// left, centre or right and centred vertically, wrapped at the rectangle's
// width, with <color=…> markup when `mRichText` is set. Texts do not take
// pointer hits unless asked to.
class Text : public Graphic {
 public:
  Text() { mRaycastTarget = false; }

  std::string mText;
  float mFontSize = 28;
  TextAlign mAlignment = TextAlign::Center;
  bool mRichText = true;
  bool mWrap = true;

  void Draw(DrawList& list, const Rect& screenRect, float scale) override;
};

}  // namespace Engine
