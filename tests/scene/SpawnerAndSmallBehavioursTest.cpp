/*
 * Tests the timed spawner AutoCreateObj together with the registry that tracks what it makes, and
 * a few small timed behaviours. Make builds a manager, an anchor and a spawner whose entries name
 * a prefab, a time and a placement; spawned objects are then counted through DynamicObjMgr under
 * the key "spawned". Objects instantiated directly stay under the prefab's own key, "plain", which
 * keeps the two routes apart. Objects enter and leave these lists as frames run, so the cases step
 * the game before they count.
 */
#include <gtest/gtest.h>

#include "engine/core/PrefabRegistry.h"
#include "engine/log/LogCapture.h"
#include "services/scene/objects/AutoCreateObj.h"
#include "services/scene/motion/BlinkSprite.h"
#include "services/scene/objects/DelayDisactive.h"
#include "services/scene/objects/DynamicObj.h"
#include "services/scene/objects/DynamicObjMgr.h"
#include "services/scene/controls/Test.h"
#include "services/scene/motion/UVScrollCtrl.h"
#include "tests/scene/SceneKitFixture.h"

using namespace Engine;

namespace {

AutoCreateObj::ObjData Entry(const std::string& prefab) {
  AutoCreateObj::ObjData data;
  data.mPrefab = prefab;
  return data;
}

class SpawnerTest : public SceneKitFixture {
 protected:
  void SetUp() override {
    // The builder runs for each instance, so every spark gets its own DynamicObj with the key
    // "plain".
    PrefabRegistry::Register("Prefabs/Test/Spark", [] {
      Object* spark = Object::Create("Spark");
      spark->AddComponent<DynamicObj>()->keyName = "plain";
      return spark;
    });
  }
  void Make(std::vector<AutoCreateObj::ObjData> entries, bool destroyWhenFinish = false) {
    Build([&] {
      Object::Create("DynamicObjMgr")->AddComponent<DynamicObjMgr>();
      anchor = Object::Create("Anchor");
      anchor->SetLocalPosition({1, 2, 0});
      spawner = Object::Create("Spawner")->AddComponent<AutoCreateObj>();
      for (auto& entry : entries) {
        // Entries that name a prefab get the shared anchor; one with an empty prefab is left bare.
        // "no anchor" is a marker that the next line swaps for the real prefab. The order matters:
        // swapped first, the entry would look ordinary and be given an anchor.
        if (!entry.mAnchor && !entry.mPrefab.empty() && entry.mPrefab != "no anchor") entry.mAnchor = anchor;
        if (entry.mPrefab == "no anchor") entry.mPrefab = "Prefabs/Test/Spark";
      }
      spawner->objDataList = std::move(entries);
      spawner->dynamicObjKey = "spawned";
      spawner->destroyWhenFinish = destroyWhenFinish;
    });
  }
  // A key without objects has no list at all, so null counts as zero.
  size_t Spawned() const {
    const auto* list = DynamicObjMgr::GetDynamicObjList("spawned");
    return list ? list->size() : 0;
  }
  Object* anchor = nullptr;
  AutoCreateObj* spawner = nullptr;
};

}  // namespace

TEST_F(SpawnerTest, EntriesAppearAtTheirTimesWhereTheirAnchorIs) {
  AutoCreateObj::ObjData early = Entry("Prefabs/Test/Spark");
  early.mCreateTime = 0.2f;
  early.mRelativePos = {1, 0, 0};
  early.mRelativeAngles = {0, 0, 90};
  AutoCreateObj::ObjData late = Entry("Prefabs/Test/Spark");
  late.mCreateTime = 0.5f;
  late.mIsChildOfAnchor = true;
  late.mRelativePos = {0, 3, 0};
  late.mLifeTime = 0.25f;
  // Both entries are copied into the spawner, so later changes to early and late would not reach
  // it.
  Make({early, late}, true);
  game.RunFrames(2);
  EXPECT_FLOAT_EQ(spawner->latestTime, 0.6f) << "the latest create time plus 0.1";
  game.RunUntil([&] { return Spawned() == 1; }, 60);
  // The allowed span runs from 0.2 to about 0.233 s: the object may appear in the frame that
  // reaches its time or up to two steps after it.
  EXPECT_NEAR(spawner->GetElapsedTime(), 0.2f + kStep, kStep);
  const Object* first = DynamicObjMgr::GetDynamicObjList("spawned")->front();
  // The offset (1, 0) turned by 90 degrees becomes (0, 1); added to the anchor at (1, 2) it gives
  // (1, 3).
  EXPECT_NEAR(first->GetPosition().x, 1, 1e-5) << "the offset turned by 90 degrees";
  EXPECT_NEAR(first->GetPosition().y, 3, 1e-5);
  game.RunUntil([&] { return Spawned() == 2; }, 60);
  const Object* second = DynamicObjMgr::GetDynamicObjList("spawned")->back();
  // As a child of the anchor it keeps its offset as a local position, unlike the first entry,
  // whose place is checked in world space.
  EXPECT_EQ(second->GetParent(), anchor);
  EXPECT_EQ(second->GetLocalPosition(), (Vector3{0, 3, 0}));
  // 30 frames are 0.5 s, longer than the 0.25 s life and enough to carry the spawner past its
  // latestTime. The first object has no life time set and stays.
  game.RunFrames(30);
  EXPECT_EQ(Spawned(), 1u) << "the second lived 0.25 s";
  // Looked up by name because the spawner pointer no longer refers to a living object.
  EXPECT_EQ(Object::Find("Spawner"), nullptr) << "the finished spawner removed itself";
}

TEST_F(SpawnerTest, ConditionEventsHoldEntriesBackAndMayBeEaten) {
  AutoCreateObj::ObjData gated = Entry("Prefabs/Test/Spark");
  gated.mCreateTime = 0.1f;
  gated.mConditionEvent = "Go";
  gated.mEatEvent = true;
  Make({gated});
  spawner->autoUpdateTime = true;
  game.RunFrames(6);
  EXPECT_EQ(Spawned(), 0u);
  spawner->AddEvent("Go");
  spawner->AddEvent("Go");
  EXPECT_EQ(spawner->mEvents.size(), 1u) << "no duplicates";
  game.RunFrames(2);
  EXPECT_EQ(Spawned(), 1u);
  // Once eaten, the event cannot release another entry that waits for the same name.
  EXPECT_TRUE(spawner->mEvents.empty()) << "eaten by the entry";
}

TEST_F(SpawnerTest, MissingTemplatesAndAnchorsAreLoggedAndSkipped) {
  LogCapture log;
  AutoCreateObj::ObjData noTemplate;
  AutoCreateObj::ObjData noAnchor = Entry("no anchor");
  Make({noTemplate, noAnchor});
  game.RunFrames(10);
  EXPECT_TRUE(log.Contains("AutoCreateObj: obj data error:Prefab can't be null"));
  EXPECT_TRUE(log.Contains("AutoCreateObj: obj data error:Anchor can't be null"));
  EXPECT_EQ(Spawned(), 0u);
  // Ten frames have run, so an entry retried each frame would have logged far more than twice.
  EXPECT_EQ(log.Count("AutoCreateObj:"), 2u) << "each entry is tried once";
}

TEST_F(SpawnerTest, DynamicObjectsLeaveTheRegistryWhenDestroyed) {
  // No entries are needed; the call is made for the DynamicObjMgr it puts in the scene.
  Make({});
  Object* a = Object::Instantiate("Prefabs/Test/Spark");
  Object* b = Object::Instantiate("Prefabs/Test/Spark");
  game.RunFrames(1);
  ASSERT_NE(DynamicObjMgr::GetDynamicObjList("plain"), nullptr);
  EXPECT_EQ(DynamicObjMgr::GetDynamicObjList("plain")->size(), 2u);
  Object::Destroy(a);
  game.RunFrames(1);
  EXPECT_EQ(DynamicObjMgr::GetDynamicObjList("plain")->size(), 1u);
  Object::Destroy(b);
  game.RunFrames(1);
  EXPECT_EQ(DynamicObjMgr::GetDynamicObjList("plain"), nullptr) << "empty lists are dropped";
}

TEST_F(SpawnerTest, BlinksTextureScrollsDelayedHidingAndTheProbe) {
  LogCapture log;
  BlinkSprite* blink = nullptr;
  UVScrollCtrl* scroll = nullptr;
  Object* hider = nullptr;
  Build([&] {
    Object* blinking = Object::Create("Blink");
    AddSprite(blinking);
    Object::Create("Child", blinking);
    Object::Create("Kept", blinking)->SetTag("Keep");
    blink = blinking->AddComponent<BlinkSprite>();
    blink->m_IgnoreTags = {"Keep"};
    Object* scrolling = Object::Create("Scroll");
    AddSprite(scrolling);
    scroll = scrolling->AddComponent<UVScrollCtrl>();
    scroll->speedX = 3;
    scroll->speedY = -0.5f;
    hider = Object::Create("Hider");
    hider->AddComponent<DelayDisactive>()->m_DelayTime = 0.5f;
    // The leading colons are needed: inside a TEST_F body plain Test names the fixture's
    // GoogleTest base class.
    Object::Create("Probe")->AddComponent<::Test>();
  });
  // No frame runs before the checks below, so the call itself has to switch the sprite and its
  // child off. The child tagged "Keep" is left alone.
  blink->Blink(2, 0.1f);
  EXPECT_FALSE(blink->mCurEnableState) << "the first toggle is at once";
  EXPECT_FALSE(Object::Find("Child")->IsShownSelf());
  EXPECT_TRUE(Object::Find("Kept")->IsShownSelf());
  // Two blinks are four switches, at about 0, 0.1, 0.2 and 0.3 s; 30 frames are 0.5 s, which
  // leaves room to spare.
  game.RunFrames(6 * 5);
  EXPECT_EQ(blink->BlinksLeft(), 0);
  EXPECT_TRUE(blink->mCurEnableState) << "two blinks end visible";

  scroll->mScrollX = 0;
  scroll->Stop(false);
  scroll->mStopped = false;
  // At 3 units per second, half a second covers 1.5 units, so without wrapping the value would lie
  // outside the bounds checked next.
  game.RunFrames(30);
  EXPECT_GT(scroll->mScrollX, -1.0f);
  EXPECT_LT(scroll->mScrollX, 1.0f) << "wrapped by whole units";
  EXPECT_NEAR(scroll->GetComponent<SpriteRenderer>()->GetMaterialFloat("_ScrollX"), scroll->mScrollX, 1e-6);
  scroll->Stop();
  EXPECT_EQ(scroll->GetComponent<SpriteRenderer>()->GetMaterialFloat("_ScrollY"), 0);

  // 30 + 30 frames make a full second, well past the delay.
  EXPECT_FALSE(hider->IsShownSelf()) << "hidden 0.5 s after showing";
  // The log was opened before the scene was built and spans all 60 frames, so a message repeated
  // each frame would show up here.
  EXPECT_EQ(log.Count("Afasdfas"), 1u);
}
