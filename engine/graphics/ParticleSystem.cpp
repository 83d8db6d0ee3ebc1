/*
 * Emits, ages and draws particles. Playing fires a burst, and each update then emits what the rate
 * makes due, moves every particle, drops the expired ones and matches the sprites to the rest.
 * Particles are stored in the object's local space. They are shown in one of two ways, chosen by
 * the overlay order: through a pool of child sprite renderers, or straight into the draw list as
 * an overlay.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A curve is scaled by its multiplier alone, which keeps its shape.
void MinMaxValue::Scale(float factor) {
  switch (mMode) {
    case Mode::Constant: mConstant *= factor; break;
    case Mode::TwoConstants:
      mConstantMin *= factor;
      mConstantMax *= factor;
      break;
    case Mode::Curve: mCurveMultiplier *= factor; break;
  }
}

// Between 2 and 4 a random number of 0.25 gives 2.5; a curve from 1 to 0 with multiplier 2 gives 1
// at half life. A constant ignores both arguments.
float MinMaxValue::Evaluate(float lifeFraction, float random01) const {
  switch (mMode) {
    case Mode::Constant: return mConstant;
    case Mode::TwoConstants: return mConstantMin + (mConstantMax - mConstantMin) * random01;
    case Mode::Curve: return mCurveMultiplier * (mCurveStart + (mCurveEnd - mCurveStart) * lifeFraction);
  }
  return mConstant;
}

void ParticleSystem::OnStart() {
  mRandom.seed(mSeed);
  // An effect already played before its start keeps running instead of getting a second burst.
  if (mPlayOnAwake && !mPlaying && mParticles.empty()) Play();
}

void ParticleSystem::OnShown() {
  // Before the start this is left to OnStart, or the first showing would burst twice.
  if (mPlayOnAwake && HasStarted()) Play();
}

// Restarts the clock but keeps live particles, so the new burst joins them.
void ParticleSystem::Play() {
  mPlaying = true;
  mTime = 0;
  mEmitCarry = 0;
  Emit(mBurstCount);
  SyncSprites();
}

void ParticleSystem::Stop(bool clear) {
  mPlaying = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  mParticles.clear();
  SyncSprites();
}

void ParticleSystem::OnHidden() {
  // A hidden effect shows nothing when it comes back but what it emits anew.
  mParticles.clear();
  mPlaying = false;
}

void ParticleSystem::OnUpdate() { Simulate(Time::DeltaTime() * mPlaybackSpeed); }

void ParticleSystem::Emit(int count) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
  // Each particle takes five random numbers in a fixed order, even where a constant ignores its
  // own. Adding or reordering draws changes every effect that a given seed produces.
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.mRandom = unit(mRandom);
    // The random number is mapped to -1..1: direction 90, spread 30 and a draw of 0.75 give 105
    // degrees.
    const float angle = (mDirectionDegrees + (unit(mRandom) * 2 - 1) * mSpreadDegrees) * kRadians;
    const float speed = mStartSpeed.Evaluate(0, unit(mRandom));
    p.mVelocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
    // The lower limit keeps the divisions of age by lifetime away from zero.
    p.mLifetime = std::max(0.01f, mStartLifetime.Evaluate(0, unit(mRandom)));
    p.mStartSize = mStartSize.Evaluate(0, unit(mRandom));
    p.mSize = p.mStartSize;
    mParticles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (mPlaying) {
    mTime += dt;
    // The fraction is carried over to later frames: at 30 per second and steps of 1/60, each frame
    // adds 0.5 and every second one emits. Truncating without the carry would emit nothing.
    mEmitCarry += mEmissionRate * dt;
    const int due = static_cast<int>(mEmitCarry);
    mEmitCarry -= static_cast<float>(due);
    Emit(due);
    if (mTime >= mDuration) {
      if (mLoop) {
        mTime = 0;
        // A looping system repeats its burst with each round; otherwise only emission ends, and
        // live particles go on below.
        Emit(mBurstCount);
      } else {
        mPlaying = false;
      }
    }
  }
  for (Particle& p : mParticles) {
    p.mAge += dt;
    p.mVelocity.y -= mGravity * dt;
    p.mPosition += p.mVelocity * dt;
    const float t = std::min(1.0f, p.mAge / p.mLifetime);
    // The start size already contains the curve's value at 0, so the curve is applied relative to
    // it. From 2 to 1, a particle born at size 2 has the factor 1.5 / 2 = 0.75 at half life, hence
    // size 1.5.
    const float curve = mStartSize.mMode == MinMaxValue::Mode::Curve
                            ? mStartSize.Evaluate(t, p.mRandom) / std::max(1e-6f, mStartSize.Evaluate(0, p.mRandom))
                            : 1.0f;
    p.mSize = p.mStartSize * curve * (1 + (mEndSizeFactor - 1) * t);
  }
  // Expired particles must go before the sync, which shows whatever is left in the list.
  std::erase_if(mParticles, [](const Particle& p) { return p.mAge >= p.mLifetime; });
  SyncSprites();
}

bool ParticleSystem::IsOverlayVisible() const {
  return mOverlaySortingOrder >= 0 && mSprite && IsShown() && !mParticles.empty();
}

void ParticleSystem::DrawOverlay(DrawList& list, Vector2 screenSize) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vector3 origin = GetObject()->GetPosition();
  const Vector3 scale = GetObject()->GetWorldScale();
  const float limit = mMaxParticleSize * camera->ViewHeight();
  for (const Particle& p : mParticles) {
    const float t = std::min(1.0f, p.mAge / p.mLifetime);
    // Size uses the magnitude of the x scale, while the position below keeps the sign, so a
    // mirrored object mirrors the spread and not the size.
    const float size = std::min(p.mSize * std::fabs(scale.x), limit);
    const Vector3 centre{origin.x + p.mPosition.x * scale.x, origin.y + p.mPosition.y * scale.y, origin.z};
    const Vector3 lo = camera->WorldToScreenPoint({centre.x - size / 2, centre.y - size / 2, 0});
    const Vector3 hi = camera->WorldToScreenPoint({centre.x + size / 2, centre.y + size / 2, 0});
    const Color tint{
        mStartColor.r + (mEndColor.r - mStartColor.r) * t, mStartColor.g + (mEndColor.g - mStartColor.g) * t,
        mStartColor.b + (mEndColor.b - mStartColor.b) * t, mStartColor.a + (mEndColor.a - mStartColor.a) * t};
    list.AddSprite(*mSprite, {lo.x, screenSize.y - hi.y, hi.x - lo.x, hi.y - lo.y}, tint);
  }
}

// Particle i is shown by pool entry i. The pool grows to the largest number of particles seen and
// does not shrink; spare renderers are disabled for reuse. With an overlay order nothing is done
// here, as DrawOverlay does the drawing.
void ParticleSystem::SyncSprites() {
  Object* self = GetObject();
  if (!self || !mSprite || mOverlaySortingOrder >= 0) return;
  while (mPool.size() < mParticles.size()) {
    Object* child = Object::Create("Particle", self);
    auto* renderer = child->AddComponent<SpriteRenderer>();
    renderer->mSprite = mSprite;
    renderer->mSortingOrder = mSortingOrder;
    mPool.push_back(renderer);
  }
  const Camera* camera = Camera::Main();
  // The fallback of 10 is the view height of a camera with the default size of 5.
  const float limit = mMaxParticleSize * (camera ? camera->ViewHeight() : 10.0f);
  const Vector3 worldScale = self->GetWorldScale();
  const float parentScale = std::max(1e-6f, std::fabs(worldScale.x));
  const float spriteWidth = std::max(1e-6f, mSprite->WorldWidth());
  for (size_t i = 0; i < mPool.size(); ++i) {
    SpriteRenderer* renderer = mPool[i];
    const bool live = i < mParticles.size();
    renderer->SetEnabled(live);
    if (!live) continue;
    const Particle& p = mParticles[i];
    const float t = std::min(1.0f, p.mAge / p.mLifetime);
    // The limit holds in world units, so the parent's scale is multiplied in and taken out again:
    // size 4 under scale 2 with limit 5 gives 2.5 locally, 5 in the world.
    const float size = std::min(p.mSize * parentScale, limit) / parentScale;
    // Small depth steps give neighbours a definite painting order; the remainder keeps them within
    // 0.09 units however many there are.
    renderer->GetObject()->SetLocalPosition({p.mPosition.x, p.mPosition.y, -0.01f * static_cast<float>(i % 10)});
    renderer->GetObject()->SetLocalScale({size / spriteWidth, size / spriteWidth, 1});
    renderer->mColor = {
        mStartColor.r + (mEndColor.r - mStartColor.r) * t, mStartColor.g + (mEndColor.g - mStartColor.g) * t,
        mStartColor.b + (mEndColor.b - mStartColor.b) * t, mStartColor.a + (mEndColor.a - mStartColor.a) * t};
  }
}

}  // namespace Engine
