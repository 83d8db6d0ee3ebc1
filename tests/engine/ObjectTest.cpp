/*
 * Checks the object tree: how placement passes from parent to child, how objects and components
 * are found, and how prefab copies are made. Most of it is tested without running a frame, because
 * changes to the tree show at once. Freeing is the exception: a destroyed object drops out of the
 * searches immediately but stays in memory until the frame ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"

using namespace Engine;

namespace {

struct Base : Component {};
// Keeps the size that OnCreated saw; -1 means that the hook has not run.
struct Derived : Base {
  int m_Size = 0;
  int sizeWhenCreated = -1;
  void OnCreated() override { sizeWhenCreated = m_Size; }
};

class ObjectTest : public ::testing::Test {
 protected:
  HeadlessGame game;
};

TEST_F(ObjectTest, WorldPositionFollowsParentPositionAndScale) {
  Object* parent = Object::Create("Parent");
  parent->SetLocalPosition({10, 20, 1});
  parent->SetLocalScale({2, 4, 1});
  Object* child = Object::Create("Child", parent);
  child->SetLocalPosition({1, 1, 1});
  child->SetLocalScale({0.5f, 0.5f, 1});
  // The local position is scaled by the parent and then shifted: 10 + 1 * 2 = 12, 20 + 1 * 4 = 24,
  // 1 + 1 * 1 = 2.
  EXPECT_EQ(child->GetPosition(), Vector3(12, 24, 2));
  EXPECT_EQ(child->GetWorldScale(), Vector3(1, 2, 1));
  child->SetPosition({14, 28, 5});
  // The same sum backwards: (14 - 10) / 2 = 2, (28 - 20) / 4 = 2, (5 - 1) / 1 = 4.
  EXPECT_EQ(child->GetLocalPosition(), Vector3(2, 2, 4));
}

TEST_F(ObjectTest, ReparentingKeepsWorldPlacementOrLocalOnRequest) {
  Object* a = Object::Create("A");
  a->SetLocalPosition({5, 0, 0});
  a->SetLocalScale({2, 2, 2});
  Object* b = Object::Create("B");
  b->SetLocalPosition({1, 1, 0});
  b->SetParent(a);
  EXPECT_EQ(b->GetPosition(), Vector3(1, 1, 0));
  // To stay at (1, 1, 0) in the world, the local position becomes (1 - 5) / 2 = -2 and (1 - 0) / 2
  // = 0.5.
  EXPECT_EQ(b->GetLocalPosition(), Vector3(-2, 0.5f, 0));
  EXPECT_EQ(b->GetWorldScale(), Vector3(1, 1, 1));
  Object* c = Object::Create("C");
  c->SetLocalPosition({1, 0, 0});
  // With false the local position is kept and the object jumps in the world: 5 + 1 * 2 = 7.
  c->SetParent(a, false);
  EXPECT_EQ(c->GetPosition(), Vector3(7, 0, 0));
  EXPECT_EQ(a->GetChild(1), c);
}

TEST_F(ObjectTest, ReparentingUnderItsOwnDescendantIsRefused) {
  Object* a = Object::Create("A");
  Object* b = Object::Create("B", a);
  LogCapture capture;
  // Accepting this would close a loop in the tree, with neither object reachable from a root.
  a->SetParent(b);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(capture.Count("can't be made a child"), 1u);
}

TEST_F(ObjectTest, FindsByNamePathAndType) {
  Object* ui = Object::Create("UI");
  Object* panel = Object::Create("Panel", ui);
  Object* button = Object::Create("OkButton", panel);
  button->Hide();
  Derived* derived = button->AddComponent<Derived>();
  EXPECT_EQ(ui->FindChild("Panel/OkButton"), button);
  EXPECT_EQ(ui->FindChild("Panel/Missing"), nullptr);
  EXPECT_EQ(Object::Find("OkButton"), button) << "hidden objects are found";
  // A lookup by base type also returns a component of a derived type.
  EXPECT_EQ(button->GetComponent<Base>(), derived);
  EXPECT_EQ(ui->GetComponentInChildren<Derived>(), derived);
  EXPECT_EQ(Object::FindObjectOfType<Base>(), derived);
  EXPECT_EQ(Object::FindObjectsOfType<Derived>().size(), 1u);
  Object* inner = Object::Create("Inner", button);
  EXPECT_EQ(inner->GetComponentInParent<Derived>(), derived);
  // Asked of the panel, but the button below it is marked too, in the same call.
  Object::Destroy(panel);
  EXPECT_EQ(Object::Find("OkButton"), nullptr) << "an object on its way out is not found";
  EXPECT_TRUE(button->IsDestroyRequested());
}

TEST_F(ObjectTest, HiddenParentHidesTheSubtree) {
  Object* a = Object::Create("A");
  Object* b = Object::Create("B", a);
  a->Hide();
  // The object's own flag stays set, so showing the parent again would bring the child back.
  EXPECT_TRUE(b->IsShownSelf());
  EXPECT_FALSE(b->IsShownInHierarchy());
}

TEST_F(ObjectTest, PrefabCopiesAreFreshAndCompleteBeforeCreated) {
  PrefabRegistry::Register("Prefabs/Test/Thing", [] {
    Object* root = Object::Create("Thing");
    // The size is assigned after AddComponent; reading 3 below shows that Instantiate holds
    // OnCreated back until the builder function has returned.
    Object::Create("Part", root)->AddComponent<Derived>()->m_Size = 3;
    return root;
  });
  Object* parent = Object::Create("Parent");
  parent->SetLocalPosition({1, 0, 0});
  Object* first = Object::Instantiate("Prefabs/Test/Thing", parent);
  Object* second = Object::Instantiate("Prefabs/Test/Thing");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetParent(), parent);
  // The copy lands on its parent, so its placement is taken as local to the parent.
  EXPECT_EQ(first->GetPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(first->FindChild("Part")->GetComponent<Derived>()->sizeWhenCreated, 3);
  EXPECT_EQ(Object::Instantiate("Prefabs/Test/Missing"), nullptr);
  // The registry is not part of the fixture, so the entry would outlast this test.
  PrefabRegistry::Unregister("Prefabs/Test/Thing");
}

TEST_F(ObjectTest, RefsTurnNullOnceFreed) {
  Object* object = Object::Create("A");
  Ref<Object> ref = object->GetRef();
  Object::Destroy(object);
  EXPECT_EQ(ref.Get(), object) << "still there until the end of the frame";
  game.RunFrames(1);
  EXPECT_FALSE(ref);
}

}  // namespace
