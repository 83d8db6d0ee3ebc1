/*
 * Checks how effects are created by name, how long they live and how they are scaled. The fixture
 * registers the prefabs and builds a scene whose EffectCreator maps names to prefab paths; the
 * static CreateEffect() then goes through that instance, so it gives null once the scene is
 * replaced.
 */
#include <gtest/gtest.h>

#include "engine/graphics/ParticleSystem.h"
#include "services/scene/effects/EffectCreator.h"
#include "services/scene/effects/SceneEffects.h"
#include "tests/scene/SceneKitFixture.h"

using namespace Engine;

namespace {

class EffectCreatorTest : public SceneKitFixture {
 protected:
  void SetUp() override {
    SceneEffects::RegisterPrefabs();
    Build([] {
      auto* creator = Object::Create("EffectCreator")->AddComponent<EffectCreator>();
      // "Broken" is a listed name whose path leads to no prefab, as opposed to "Lose", which is
      // not listed at all.
      creator->m_Effects = {{"Win", "Effects/Win"}, {"StarGlow", "Effects/StarGlow"}, {"Broken", "Effects/None"}};
    });
  }
};

}  // namespace

TEST_F(EffectCreatorTest, NamedEffectsAreFreshCopiesThatPlayAndGo) {
  Object* win = EffectCreator::CreateEffect("Win");
  ASSERT_NE(win, nullptr);
  Object* second = EffectCreator::CreateEffect("Win");
  EXPECT_NE(win, second);
  Object* glow = EffectCreator::CreateEffect("StarGlow");
  ASSERT_NE(glow, nullptr);
  game.RunFrames(2);
  size_t live = 0;
  // An effect may hold several particle systems, so their live particles are added up.
  for (auto* system : EffectCreator::ParticleSystemsIn(win)) live += system->Particles().size();
  EXPECT_GT(live, 20u) << "the win effect bursts at once";
  game.RunFrames(60 * 4);
  EXPECT_EQ(Object::Find("Effect_Win"), nullptr) << "gone once played";
  EXPECT_NE(Object::Find("Effect_StarGlow"), nullptr) << "a star's glow stays while its star does";
}

TEST_F(EffectCreatorTest, UnknownNamesAndAMissingCreatorGiveNothing) {
  EXPECT_EQ(EffectCreator::CreateEffect("Lose"), nullptr);
  EXPECT_EQ(EffectCreator::CreateEffect("Broken"), nullptr) << "a name whose prefab is missing";
  // An empty scene takes the place of the fixture's, and the creator goes with it.
  Build([] {});
  game.RunFrames(1);
  EXPECT_EQ(EffectCreator::mInstance, nullptr);
  EXPECT_EQ(EffectCreator::CreateEffect("Win"), nullptr);
}

// The three systems sit on three levels, so scaling has to go down the whole tree. Factor 2 turns
// the constant 0.5 into 1.0, the range 0.2 to 0.4 into 0.4 to 0.8, and the curve's multiplier 3
// into 6.
TEST_F(EffectCreatorTest, ScalingReachesEveryFormOfStartSizeAndTheLiveParticles) {
  Object* root = Object::Create("Effect");
  auto* constant = root->AddComponent<ParticleSystem>();
  constant->mStartSize = MinMaxValue::Constant(0.5f);
  auto* between = Object::Create("Child", root)->AddComponent<ParticleSystem>();
  between->mStartSize = MinMaxValue::Between(0.2f, 0.4f);
  auto* curve = Object::Create("Grandchild", between->GetObject())->AddComponent<ParticleSystem>();
  curve->mStartSize.mMode = MinMaxValue::Mode::Curve;
  curve->mStartSize.mCurveMultiplier = 3;
  game.RunFrames(1);
  const size_t live = constant->Particles().size();
  ASSERT_GT(live, 0u);
  // No frame runs between this reading and the last check, so index 0 is still the same particle
  // and only the scaling can have changed its size.
  const float before = constant->Particles()[0].mSize;
  EffectCreator::ScaleEffect(root, 2);
  EXPECT_FLOAT_EQ(constant->mStartSize.mConstant, 1.0f);
  EXPECT_FLOAT_EQ(between->mStartSize.mConstantMin, 0.4f);
  EXPECT_FLOAT_EQ(between->mStartSize.mConstantMax, 0.8f);
  EXPECT_FLOAT_EQ(curve->mStartSize.mCurveMultiplier, 6);
  EXPECT_FLOAT_EQ(constant->mMaxParticleSize, 1.0f);
  EXPECT_FLOAT_EQ(constant->Particles()[0].mSize, before * 2);
}
