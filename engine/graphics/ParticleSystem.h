#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/OverlayDrawer.h"
#include "engine/render/Color.h"

namespace Engine {

class Object;
class Sprite;
class SpriteRenderer;

// A value that is a constant, a random pick between two constants, or a
// curve over a particle's life scaled by a multiplier.
struct MinMaxValue {
  enum class Mode { Constant, TwoConstants, Curve };
  Mode mMode = Mode::Constant;
  float mConstant = 1;
  float mConstantMin = 1;
  float mConstantMax = 1;
  // Curve: the value at life fraction t is mCurveMultiplier × (mCurveStart + (mCurveEnd - mCurveStart) t).
  float mCurveMultiplier = 1;
  float mCurveStart = 1;
  float mCurveEnd = 1;

  static MinMaxValue Constant(float value) { return {Mode::Constant, value, value, value}; }
  static MinMaxValue Between(float low, float high) { return {Mode::TwoConstants, low, low, high}; }
  // Scales whichever form the value has.
  void Scale(float factor);
  float Evaluate(float lifeFraction, float random01) const;
};

// Sprites thrown from the object's position that move, shrink or fade and
// die: bursts and glows of the game's effects. Each live particle is drawn
// by a child sprite of the system, so the world's sprite pass shows them;
// an effect meant to play over the interface (a win screen's stars) gives
// itself an overlay order instead and is drawn among the canvases.
class ParticleSystem : public Component, public OverlayDrawer {
 public:
  struct Particle {
    Vector3 mPosition;  // relative to the system's object
    Vector3 mVelocity;
    float mStartSize = 1;  // world units across
    float mSize = 1;
    float mAge = 0;
    float mLifetime = 1;
    float mRandom = 0;
  };

  std::shared_ptr<Sprite> mSprite;
  MinMaxValue mStartSize = MinMaxValue::Constant(0.3f);
  MinMaxValue mStartSpeed = MinMaxValue::Constant(2.0f);
  MinMaxValue mStartLifetime = MinMaxValue::Constant(1.0f);
  // Size over life, a factor of the start size.
  float mEndSizeFactor = 1.0f;
  Color mStartColor = Color::White();
  Color mEndColor{1, 1, 1, 0};
  // Particles appear in this many seconds' time at this rate, plus a burst at
  // the start; the system stops emitting after mDuration unless it loops.
  float mDuration = 1.0f;
  bool mLoop = false;
  float mEmissionRate = 0;
  int mBurstCount = 20;
  // Directions within this many degrees either side of mDirectionDegrees
  // (0 is right, 90 up).
  float mDirectionDegrees = 90;
  float mSpreadDegrees = 180;
  float mGravity = 0;  // world units per second², downwards
  // Plays when it starts and each time it is shown again.
  bool mPlayOnAwake = true;
  float mPlaybackSpeed = 1.0f;
  // The renderer's limit on a particle's size, as a fraction of the view's height.
  float mMaxParticleSize = 0.5f;
  int mSortingOrder = 10;
  // -1: drawn with the world's sprites; otherwise among the canvases, after
  // those of a lower order.
  int mOverlaySortingOrder = -1;
  uint32_t mSeed = 1;

  void Play();
  // Stops emitting; live particles run out.
  void Stop(bool clear = false);
  void Clear();
  bool IsPlaying() const { return mPlaying; }
  bool IsAlive() const { return mPlaying || !mParticles.empty(); }
  std::vector<Particle>& Particles() { return mParticles; }
  const std::vector<Particle>& Particles() const { return mParticles; }
  // Advances by dt seconds of effect time (already scaled by the playback
  // speed); the every-frame hook calls it with the frame's time.
  void Simulate(float dt);

  int OverlaySortingOrder() const override { return mOverlaySortingOrder; }
  bool IsOverlayVisible() const override;
  void DrawOverlay(DrawList& list, Vector2 screenSize) override;

 protected:
  void OnStart() override;
  void OnShown() override;
  void OnUpdate() override;
  void OnHidden() override;

 private:
  void Emit(int count);
  void SyncSprites();

  std::vector<Particle> mParticles;
  std::vector<SpriteRenderer*> mPool;
  std::mt19937 mRandom{1};
  bool mPlaying = false;
  float mTime = 0;
  float mEmitCarry = 0;
};

}  // namespace Engine
