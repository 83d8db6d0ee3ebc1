/*
 * Scrolls by shifting the content's anchored position against a viewport that stays put. Drags and
 * the glide after them both go through MoveContent, which holds the ends and notifies listeners,
 * while SetNormalizedPosition jumps directly. A drag records mVelocity, and OnUpdate spends it
 * once mDragging is cleared.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Without an explicit viewport the component's own rectangle serves.
RectTransform* ScrollRect::Viewport() const { return mViewport ? mViewport : GetComponent<RectTransform>(); }

Vector2 ScrollRect::HiddenSize() const {
  if (!mContent || !Viewport()) return {};
  const Rect content = mContent->GetCanvasRect(), view = Viewport()->GetCanvasRect();
  return {std::max(0.0f, content.width - view.width), std::max(0.0f, content.height - view.height)};
}

// The further the content's lower-left lies below the view's, the higher the value: content 1000
// high in a view of 400 hides 600, so content 150 below gives 0.25. An axis with nothing hidden
// reports 0, which also avoids dividing by zero.
Vector2 ScrollRect::GetNormalizedPosition() const {
  if (!mContent || !Viewport()) return {};
  const Rect content = mContent->GetCanvasRect(), view = Viewport()->GetCanvasRect();
  const Vector2 hidden = HiddenSize();
  return {hidden.x > 0 ? std::clamp((view.x - content.x) / hidden.x, 0.0f, 1.0f) : 0.0f,
          hidden.y > 0 ? std::clamp((view.y - content.y) / hidden.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  if (!mContent || !Viewport()) return;
  const Rect content = mContent->GetCanvasRect(), view = Viewport()->GetCanvasRect();
  const Vector2 hidden = HiddenSize();
  const float x = view.x - std::clamp(position.x, 0.0f, 1.0f) * hidden.x;
  const float y = view.y - std::clamp(position.y, 0.0f, 1.0f) * hidden.y;
  const Vector2 before = GetNormalizedPosition();
  // The wanted edge minus the current one is a plain shift, which works for whatever anchors and
  // pivot the content has.
  if (hidden.x > 0) mContent->mAnchoredPosition.x += x - content.x;
  if (hidden.y > 0) mContent->mAnchoredPosition.y += y - content.y;
  if (!(GetNormalizedPosition() == before)) onValueChanged.Emit(GetNormalizedPosition());
}

bool ScrollRect::MoveContent(Vector2 delta) {
  if (!mContent || !Viewport()) return false;
  const Rect content = mContent->GetCanvasRect(), view = Viewport()->GetCanvasRect();
  const Vector2 hidden = HiddenSize();
  Vector2 applied;
  if (mHorizontal) {
    // Content x may run from view.x - hidden (right end) to view.x (left end).
    const float x = std::clamp(content.x + delta.x, view.x - hidden.x, view.x);
    applied.x = x - content.x;
  }
  if (mVertical) {
    const float y = std::clamp(content.y + delta.y, view.y - hidden.y, view.y);
    applied.y = y - content.y;
  }
  // The false result at an end is what tells OnUpdate to stop gliding.
  if (applied.x == 0 && applied.y == 0) return false;
  mContent->mAnchoredPosition = mContent->mAnchoredPosition + applied;
  onValueChanged.Emit(GetNormalizedPosition());
  return true;
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  mDragging = true;
  // Grabbing the content stops a glide in progress.
  mVelocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  Canvas* canvas = Viewport() ? Viewport()->GetCanvas() : nullptr;
  const float scale = canvas ? canvas->GetScaleFactor() : 1.0f;
  // Pointer deltas are pixels and the content moves in canvas units: 20 pixels at scale 2 move it
  // 10.
  const Vector2 delta{e.delta.x / scale, e.delta.y / scale};
  MoveContent(delta);
  const float dt = Time::DeltaTime();
  // A frame with no elapsed time keeps the previous speed instead of dividing by zero.
  if (dt > 0) mVelocity = {delta.x / dt, delta.y / dt};
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  mDragging = false;
  if (!mInertia) mVelocity = {};
}

void ScrollRect::OnUpdate() {
  if (mDragging || (mVelocity.x == 0 && mVelocity.y == 0)) return;
  const float dt = Time::DeltaTime();
  if (!MoveContent({mVelocity.x * dt, mVelocity.y * dt})) {
    mVelocity = {};
    return;
  }
  // The power makes slowing independent of frame rate: at 0.135, a speed of 600 falls to 81 after
  // one second, however many frames that took.
  const float keep = std::pow(mDecelerationRate, dt);
  mVelocity = {mVelocity.x * keep, mVelocity.y * keep};
  if (std::fabs(mVelocity.x) < 1 && std::fabs(mVelocity.y) < 1) mVelocity = {};
}

}  // namespace Engine
