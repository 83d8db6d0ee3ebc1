/*
 * Registers builder functions under the prefab paths; each builder assembles a root object with
 * child particle systems in code. AddSystem creates one child with its sprite and seed, and the
 * builder then fills in sizes, speeds, colours and drawing orders. The win effect gets a timed
 * removal through Root, while the star glow and the two gain effects are made with a plain
 * Object::Create and carry no such timer.
 */
#include "services/scene/effects/SceneEffects.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "services/scene/objects/AutoDestroy.h"

using Engine::Color;
using Engine::MinMaxValue;
using Engine::Object;
using Engine::ParticleSystem;

namespace {

// Overlay orders: the win screen's canvas is below the first, the gain
// effects play over every screen but the tips.
constexpr int kOverInterface = SceneEffects::kWinEffectsOrder;
constexpr int kOverEverything = SceneEffects::kGainEffectsOrder;

// The caller gets a system with only sprite and seed set; whatever it does not assign keeps the
// ParticleSystem defaults. Systems that should differ in their random pattern need different
// seeds.
ParticleSystem* AddSystem(Object* parent, const std::string& name, const std::string& sprite, uint32_t seed) {
  Object* object = Object::Create(name, parent);
  auto* system = object->AddComponent<ParticleSystem>();
  system->mSprite = Engine::SpriteLibrary::Shared().Find(sprite);
  system->mSeed = seed;
  return system;
}

// The lifetime must outlast the longest particle below the root, or the effect is cut off while
// still visible.
Object* Root(const std::string& name, float lifetime) {
  Object* root = Object::Create(name);
  root->AddComponent<AutoDestroy>()->time = lifetime;
  return root;
}

Object* MakeWin() {
  // Confetti emits for 0.2 seconds and lives at most 2.6, so the last piece is gone by 2.8, inside
  // these 3 seconds.
  Object* root = Root("Effect_Win", 3.0f);
  const Color colours[] = {Color::FromBytes(0xFF, 0x6B, 0x6B), Color::FromBytes(0xFF, 0xD1, 0x66),
                           Color::FromBytes(0x6B, 0xCB, 0xFF), Color::FromBytes(0x8B, 0xE9, 0x8B)};
  uint32_t seed = 11;
  // One system per colour, since a system has a single start colour; four bursts of 18 make 72
  // pieces. The seeds run from 11 to 14, so the colours do not fly in identical patterns.
  for (const Color& colour : colours) {
    ParticleSystem* confetti = AddSystem(root, "Confetti", "Sprites/UI/White", seed++);
    confetti->GetObject()->SetLocalPosition({0, 3.0f, -1.0f});
    confetti->mStartSize = MinMaxValue::Between(0.12f, 0.24f);
    confetti->mStartSpeed = MinMaxValue::Between(2.5f, 6.0f);
    confetti->mStartLifetime = MinMaxValue::Between(1.6f, 2.6f);
    confetti->mStartColor = colour;
    // The end colour keeps the hue and only drops the alpha to 0, so a piece fades out without
    // changing colour.
    confetti->mEndColor = {colour.r, colour.g, colour.b, 0};
    confetti->mBurstCount = 18;
    confetti->mDirectionDegrees = 90;
    confetti->mSpreadDegrees = 70;
    confetti->mGravity = 5.0f;
    confetti->mDuration = 0.2f;
    confetti->mSortingOrder = 40;
    confetti->mOverlaySortingOrder = kOverInterface;
  }
  // The seed has reached 15 after the loop. The sparks sit at -1.1 against the confetti's -1.0 and
  // have order 41 against 40, which keeps them a layer apart.
  ParticleSystem* sparks = AddSystem(root, "Sparks", "Sprites/UI/Glow", seed);
  sparks->GetObject()->SetLocalPosition({0, 3.0f, -1.1f});
  sparks->mStartSize = MinMaxValue::Between(0.3f, 0.7f);
  sparks->mStartSpeed = MinMaxValue::Between(1.0f, 3.5f);
  sparks->mStartLifetime = MinMaxValue::Between(0.6f, 1.2f);
  sparks->mEndSizeFactor = 0.2f;
  sparks->mStartColor = Color::FromBytes(0xFF, 0xF2, 0xB0);
  sparks->mEndColor = {1, 0.9f, 0.5f, 0};
  sparks->mBurstCount = 24;
  sparks->mDuration = 0.2f;
  sparks->mSortingOrder = 41;
  sparks->mOverlaySortingOrder = kOverInterface;
  return root;
}

// Stays while its star is shown: a slow pulse behind it, and sparkles when
// it appears.
Object* MakeStarGlow() {
  Object* root = Object::Create("Effect_StarGlow");
  // With a speed of 0 the single glow stays in place. It lives 0.9 seconds, the same as the loop's
  // duration, so a new pulse starts as the old one has faded; change the two together.
  ParticleSystem* pulse = AddSystem(root, "Pulse", "Sprites/UI/Glow", 21);
  pulse->mStartSize = MinMaxValue::Constant(1.4f);
  pulse->mStartSpeed = MinMaxValue::Constant(0);
  pulse->mStartLifetime = MinMaxValue::Constant(0.9f);
  pulse->mEndSizeFactor = 2.2f;
  pulse->mStartColor = {1, 0.95f, 0.6f, 0.9f};
  pulse->mEndColor = {1, 0.85f, 0.3f, 0};
  pulse->mBurstCount = 1;
  pulse->mDuration = 0.9f;
  pulse->mLoop = true;
  // Orders 45 and 46 put the sparkles above the pulse, and both above the win effect's 40 and 41.
  pulse->mSortingOrder = 45;
  pulse->mOverlaySortingOrder = kOverInterface;
  // Unlike the pulse, this system does not ask for looping; its 12 particles live a second at
  // most.
  ParticleSystem* sparkles = AddSystem(root, "Sparkles", "Sprites/UI/Star", 22);
  sparkles->mStartSize = MinMaxValue::Between(0.12f, 0.26f);
  sparkles->mStartSpeed = MinMaxValue::Between(1.2f, 2.6f);
  sparkles->mStartLifetime = MinMaxValue::Between(0.5f, 1.0f);
  sparkles->mEndSizeFactor = 0.3f;
  sparkles->mStartColor = Color::FromBytes(0xFF, 0xE8, 0x7A);
  sparkles->mEndColor = {1, 0.9f, 0.5f, 0};
  sparkles->mBurstCount = 12;
  sparkles->mDuration = 0.1f;
  sparkles->mSortingOrder = 46;
  sparkles->mOverlaySortingOrder = kOverInterface;
  return root;
}

// A kept effect, replayed by hiding and showing it.
Object* MakeBurst(const std::string& name, const std::string& sprite, Color colour, uint32_t seed) {
  // The root gets no AutoDestroy, because the same object has to be there for the next showing.
  Object* root = Object::Create(name);
  ParticleSystem* burst = AddSystem(root, "Burst", sprite, seed);
  burst->mStartSize = MinMaxValue::Between(0.25f, 0.5f);
  burst->mStartSpeed = MinMaxValue::Between(2.0f, 5.0f);
  burst->mStartLifetime = MinMaxValue::Between(0.8f, 1.5f);
  burst->mEndSizeFactor = 0.4f;
  burst->mStartColor = colour;
  burst->mEndColor = {colour.r, colour.g, colour.b, 0};
  burst->mBurstCount = 30;
  burst->mDuration = 0.2f;
  burst->mSortingOrder = 60;
  burst->mOverlaySortingOrder = kOverEverything;
  // The glow takes the next seed, so callers should leave a gap: 31 also uses 32, and 41 also uses
  // 42.
  ParticleSystem* glow = AddSystem(root, "Glow", "Sprites/UI/Glow", seed + 1);
  glow->mStartSize = MinMaxValue::Constant(2.0f);
  glow->mStartSpeed = MinMaxValue::Constant(0);
  glow->mStartLifetime = MinMaxValue::Constant(1.2f);
  glow->mEndSizeFactor = 2.5f;
  // An alpha of 0.8 keeps the large glow softer than the burst, whose colour is used as given.
  glow->mStartColor = {colour.r, colour.g, colour.b, 0.8f};
  glow->mEndColor = {colour.r, colour.g, colour.b, 0};
  glow->mBurstCount = 1;
  glow->mDuration = 0.1f;
  // One below the burst's 60, so the particles are drawn over the glow.
  glow->mSortingOrder = 59;
  glow->mOverlaySortingOrder = kOverEverything;
  return root;
}

}  // namespace

// The paths must match those the scenes list for EffectCreator. The gain effects are wrapped in
// lambdas because MakeBurst needs arguments, while the other builders take none and are passed
// directly.
void SceneEffects::RegisterPrefabs() {
  Engine::PrefabRegistry::Register("Effects/Win", MakeWin);
  Engine::PrefabRegistry::Register("Effects/StarGlow", MakeStarGlow);
  Engine::PrefabRegistry::Register("Effects/AddTipItem", [] {
    return MakeBurst("Effect_AddTipItem", "Sprites/UI/Glow", Color::FromBytes(0x8F, 0xD8, 0xFF), 31);
  });
  Engine::PrefabRegistry::Register("Effects/AddStar", [] {
    return MakeBurst("Effect_AddStar", "Sprites/UI/Star", Color::FromBytes(0xFF, 0xD8, 0x4A), 41);
  });
}
