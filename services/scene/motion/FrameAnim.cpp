/*
 * Steps through a list of sprites by a countdown. OnShown restarts the playback, OnUpdate runs
 * mTime down and calls Step when it is used up, Step moves the index or carries out the end
 * action, and ShowFrame puts the sprite on the renderer or image.
 */
#include "services/scene/motion/FrameAnim.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"

void FrameAnim::Init() {
  if (mInited) return;
  mInited = true;
  mSprRenderer = GetComponent<Engine::SpriteRenderer>();
  mImage = GetComponent<Engine::Image>();
}

void FrameAnim::OnShown() {
  Init();
  mIsPong = false;
  if (mPlayDelay > 0) {
    // Index -1 lies outside the list, so no sprite shows during the delay; the first Step then
    // moves to frame 0.
    mCurFrameIdx = -1;
    mTime = mPlayDelay;
  } else {
    mCurFrameIdx = 0;
    mTime = mFrameTime;
  }
  mPlaying = true;
  ShowFrame();
}

void FrameAnim::OnUpdate() {
  if (!mPlaying || mFrames.empty()) return;
  mTime -= Engine::Time::DeltaTime();
  if (mTime > 0) return;
  // Set afresh rather than added to, so a long update still advances by one frame at most.
  mTime = mFrameTime;
  Step();
}

void FrameAnim::Step() {
  const int count = static_cast<int>(mFrames.size());
  if (!mIsPong) {
    ++mCurFrameIdx;
    if (mCurFrameIdx >= count) {
      switch (mEndActionType) {
        case EAnimEndAction::KeepLast:
          mCurFrameIdx = count - 1;
          mPlaying = false;
          break;
        case EAnimEndAction::KeepFirst:
          mCurFrameIdx = 0;
          mPlaying = false;
          break;
        case EAnimEndAction::Loop: mCurFrameIdx = 0; break;
        case EAnimEndAction::PingPong:
          // The last frame has just been shown, so the way back starts one before it: four frames
          // run 0 1 2 3 2 1 0 1. With a single frame the index stays 0.
          mCurFrameIdx = std::max(0, count - 2);
          mIsPong = true;
          break;
        case EAnimEndAction::DeactiveObj:
          mPlaying = false;
          GetObject()->Hide();
          return;
        case EAnimEndAction::DestroyObj:
          mPlaying = false;
          Engine::Object::Destroy(GetObject());
          return;
      }
    }
  } else {
    --mCurFrameIdx;
    if (mCurFrameIdx < 0) {
      mCurFrameIdx = std::min(1, count - 1);
      mIsPong = false;
    }
  }
  ShowFrame();
}

void FrameAnim::ShowFrame() {
  const bool inside = mCurFrameIdx >= 0 && mCurFrameIdx < static_cast<int>(mFrames.size());
  std::shared_ptr<Engine::Sprite> frame = inside ? mFrames[static_cast<size_t>(mCurFrameIdx)] : nullptr;
  if (mSprRenderer) {
    mSprRenderer->mSprite = frame;
  } else if (mImage) {
    mImage->mSprite = frame;
    if (frame) mImage->SetNativeSize();
  }
}
