/*
 * Pins down the order in which the engine calls a component's hooks as objects are built, shown,
 * hidden and destroyed. Recorder components write each hook into one shared journal, and a test
 * takes the journal after each step and compares it with the expected lines. The number after "@"
 * is the frame, so the lists also show in which frame a start or update falls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "tests/engine/Recorder.h"

using namespace Engine;
using EngineTest::Recorder;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  Recorder* Add(Object* object, const std::string& name) { return object->AddComponent<Recorder>(&journal, name); }
  // Empties the journal while returning it, so each check sees just the hooks that ran since the
  // last one.
  Journal Take() { return std::exchange(journal, {}); }

  // Before the game: the world's end runs hooks that write to it.
  Journal journal;
  HeadlessGame game;
};

TEST_F(LifecycleTest, ShownObjectRunsHooksInOrderAndUpdatesInCreationOrder) {
  game.BuildScene([&] {
    Object* object = Object::Create("A");
    Add(object, "a");
    Add(object, "b");
  });
  EXPECT_EQ(Take(), (Journal{"a.created", "a.shown", "b.created", "b.shown"}));
  // The phases run across the components: both starts come before the first update, and both
  // updates before the first after-update.
  game.RunFrames(2);
  EXPECT_EQ(Take(), (Journal{"a.start@1", "b.start@1", "a.update@1", "b.update@1", "a.after@1", "b.after@1",
                             "a.update@2", "b.update@2", "a.after@2", "b.after@2"}));
  Object::Destroy(Object::Find("A"));
  EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
  game.RunFrames(1);
  EXPECT_EQ(Take(), (Journal{"a.update@3", "b.update@3", "a.after@3", "b.after@3", "a.hidden", "b.hidden",
                             "a.destroyed", "b.destroyed"}));
  EXPECT_EQ(Object::Find("A"), nullptr);
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeCreated) {
  struct Designed : Component {
    int m_Value = 0;
    int seenAtCreation = -1;
    void OnCreated() override { seenAtCreation = m_Value; }
  };
  Designed* designed = nullptr;
  game.BuildScene([&] {
    designed = Object::Create("D")->AddComponent<Designed>();
    // Set after AddComponent has returned. That OnCreated still sees 7 shows that BuildScene holds
    // the hooks back until the builder is done.
    designed->m_Value = 7;
  });
  EXPECT_EQ(designed->seenAtCreation, 7);
}

TEST_F(LifecycleTest, ObjectCreatedHiddenIsCreatedWhenFirstShown) {
  Object* parent = nullptr;
  game.BuildScene([&] {
    parent = Object::Create("Parent");
    parent->Hide();
    Add(Object::Create("Child", parent), "c");
  });
  game.RunFrames(2);
  EXPECT_TRUE(Take().empty());
  parent->Show();
  // The hooks run inside Show itself, with no frame in between; the start waits for the next
  // frame, which is number 3 because two have passed.
  EXPECT_EQ(Take(), (Journal{"c.created", "c.shown"}));
  game.RunFrames(1);
  EXPECT_EQ(Take(), (Journal{"c.start@3", "c.update@3", "c.after@3"}));
  parent->Hide();
  parent->Show();
  EXPECT_EQ(Take(), (Journal{"c.hidden", "c.shown"})) << "created and started once only";
}

TEST_F(LifecycleTest, HiddenBeforeItsStartStartsAfterShownAgain) {
  Object* object = nullptr;
  game.BuildScene([&] { object = Object::Create("A"); });
  // Added outside BuildScene, so the created and shown hooks run at once, before the component is
  // disabled.
  Recorder* recorder = Add(object, "a");
  recorder->SetEnabled(false);
  EXPECT_EQ(Take(), (Journal{"a.created", "a.shown", "a.hidden"}));
  game.RunFrames(2);
  EXPECT_TRUE(Take().empty());
  recorder->SetEnabled(true);
  game.RunFrames(1);
  EXPECT_EQ(Take(), (Journal{"a.shown", "a.start@3", "a.update@3", "a.after@3"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotShown) {
  Recorder* recorder = nullptr;
  game.BuildScene([&] {
    recorder = Add(Object::Create("A"), "a");
    recorder->SetEnabled(false);
  });
  game.RunFrames(1);
  EXPECT_EQ(Take(), (Journal{"a.created"}));
  recorder->SetEnabled(true);
  EXPECT_EQ(Take(), (Journal{"a.shown"}));
}

TEST_F(LifecycleTest, HidingItselfWhileStartingSkipsItsFrame) {
  game.BuildScene([&] {
    Object* object = Object::Create("A");
    // Hiding happens inside the start hook, before the updates of that frame.
    Add(object, "a")->onStart = [](Recorder& self) { self.GetObject()->Hide(); };
    Add(object, "b");
  });
  Take();
  game.RunFrames(1);
  EXPECT_EQ(Take(), (Journal{"a.start@1", "a.hidden", "b.hidden"}))
      << "b is hidden with the object before its start, so it neither starts nor updates";
  Object::Find("A")->Show();
  game.RunFrames(1);
  // There is no second "a.start": a start counts as done even when the component hides itself in
  // it, while b still has its own to come.
  EXPECT_EQ(Take(), (Journal{"a.shown", "b.shown", "b.start@2", "a.update@2", "b.update@2", "a.after@2", "b.after@2"}));
}

TEST_F(LifecycleTest, ObjectDestroyedInItsFirstFrameNeverStarts) {
  game.BuildScene([&] {
    Add(Object::Create("Spawner"), "spawner")->onUpdate = [&](Recorder&) {
      // The spawner updates in each frame; this lets it spawn in frame 2 alone.
      if (Engine::Time::FrameCount() != 2) return;
      Object* spawned = Object::Create("Spawned");
      // Starts run before updates, so an object made during an update would have to wait for the
      // next frame's start, and it is gone by then.
      Add(spawned, "s");
      Object::Destroy(spawned);
    };
  });
  game.RunFrames(1);
  Take();
  game.RunFrames(2);
  EXPECT_EQ(Take(), (Journal{"spawner.update@2", "s.created", "s.shown", "spawner.after@2", "s.hidden", "s.destroyed",
                             "spawner.update@3", "spawner.after@3"}));
}

TEST_F(LifecycleTest, DestroyHidesTheWholeTreeThenDestroysIt) {
  Object* root = nullptr;
  game.BuildScene([&] {
    root = Object::Create("Root");
    Add(root, "root");
    Object* shown = Object::Create("Shown", root);
    Add(shown, "shown");
    Object* hidden = Object::Create("Hidden", root);
    hidden->Hide();
    Add(hidden, "never");
  });
  Take();
  // Requested before frame 1, yet the tree still starts and updates in that frame, since removal
  // comes at its end. The hidden hooks of the whole tree then run before the first destroyed hook.
  Object::Destroy(root);
  game.RunFrames(1);
  Journal expected{"root.start@1", "shown.start@1", "root.update@1", "shown.update@1", "root.after@1", "shown.after@1",
                   "root.hidden",  "shown.hidden",  "root.destroyed", "shown.destroyed"};
  EXPECT_EQ(Take(), expected) << "a component never created is never destroyed";
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheRest) {
  Recorder* first = nullptr;
  game.BuildScene([&] {
    Object* object = Object::Create("A");
    first = Add(object, "a");
    Add(object, "b");
  });
  // Taken while the component is alive: `first` dangles after the frame, and the ref is what can
  // still be asked.
  Ref<Component> ref = first->GetRef();
  Object::Destroy(first);
  game.RunFrames(1);
  Take();
  EXPECT_FALSE(ref);
  EXPECT_EQ(Object::Find("A")->GetComponentCount(), 1u);
  game.RunFrames(1);
  EXPECT_EQ(Take(), (Journal{"b.update@2", "b.after@2"}));
}

TEST_F(LifecycleTest, HooksMayReshapeTheTreeWhileItIsWalked) {
  // Every frame one component hides or shows, re-parents, creates and
  // destroys objects around it; ASan checks that nothing is touched after it
  // is freed.
  game.BuildScene([&] {
    Object* a = Object::Create("A");
    Object* b = Object::Create("B");
    Add(Object::Create("BChild", b), "bchild");
    // Frame 1 hides B; frame 2 shows it and moves BChild under A; frame 3 hides it again and
    // Fresh's hook asks for its destruction. From frame 4 on B is not found and the hook returns
    // early. BChild survives because it left B one frame before B went.
    Add(a, "churn")->onUpdate = [&](Recorder& self) {
      int64_t frame = Engine::Time::FrameCount();
      Object* other = Object::Find("B");
      if (!other) return;
      other->SetShown(!other->IsShownSelf());
      if (Object* child = other->FindChild("BChild"); child && frame == 2) child->SetParent(self.GetObject());
      // Construct holds the hooks back until the lambda returns. Without it the shown hook would
      // run inside AddComponent, before its action is assigned.
      self.GetObject()->GetWorld().Construct([&] {
        Add(Object::Create("Fresh", self.GetObject()), "fresh")->onShown = [frame](Recorder& fresh) {
          if (frame >= 3) Object::Destroy(Object::Find("B"));
          Object::Destroy(fresh.GetObject());
        };
      });
    };
  });
  game.RunFrames(6);
  EXPECT_EQ(Object::Find("B"), nullptr);
  EXPECT_EQ(Object::Find("Fresh"), nullptr);
  ASSERT_NE(Object::Find("BChild"), nullptr);
  EXPECT_EQ(Object::Find("BChild")->GetParent(), Object::Find("A"));
}

}  // namespace
