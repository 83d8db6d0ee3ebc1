/*
 * Queues one text draw command, with the font size scaled to pixels; empty text queues nothing.
 */
#include "engine/ui/Text.h"

namespace Engine {

void Text::Draw(DrawList& list, const Rect& screenRect, float scale) {
  if (mText.empty()) return;
  list.Add(DrawText{mText, mFontSize * scale, mColor, mAlignment, screenRect, mRichText, mWrap});
}

}  // namespace Engine
