/*
 * Declares a frame player whose public fields hold the scene's settings next to the playback
 * position, which each showing resets.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

// A sprite-sequence animation on a sprite renderer or an interface image.
class FrameAnim : public Engine::Component {
 public:
  enum class EAnimEndAction { KeepLast = 0, KeepFirst = 1, Loop = 2, PingPong = 3, DeactiveObj = 4, DestroyObj = 5 };

  // Scene data.
  std::vector<std::shared_ptr<Engine::Sprite>> mFrames;
  float mPlayDelay = 0;
  float mFrameTime = 0.1f;
  EAnimEndAction mEndActionType = EAnimEndAction::KeepLast;

  bool mPlaying = false;
  // Index into mFrames, or -1 while the start delay runs.
  int mCurFrameIdx = 0;
  // Seconds left until the next step.
  float mTime = 0;
  bool mIsPong = false;
  // Takes precedence over mImage when the object has both.
  Engine::SpriteRenderer* mSprRenderer = nullptr;
  Engine::Image* mImage = nullptr;
  bool mInited = false;

 protected:
  void OnShown() override;
  void OnUpdate() override;

 private:
  void Init();
  void Step();
  void ShowFrame();
};
