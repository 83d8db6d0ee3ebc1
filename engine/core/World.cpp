/*
 * Owns the object tree and drives everything attached to it through one frame sequence. Step sets
 * the clock's phase before each stage, then calls the lifecycle, routines, tweens and backend in a
 * fixed order. Destroy requests only mark their target and queue a weak Ref; near the end of the
 * frame RunDestroys resolves the Refs, and DestroyNow runs the hooks, then frees the memory. An
 * object is owned by its parent's child list, or by the root list when it has no parent.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Backend.h"
#include "engine/core/Component.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

World* gCurrent = nullptr;

// Flattens a tree into a list, parents before children, so DestroyNow doesn't walk child lists
// while hooks may be changing them.
void CollectTree(Object& object, std::vector<Object*>& out) {
  out.push_back(&object);
  for (size_t i = 0; i < object.GetChildCount(); ++i) CollectTree(*object.GetChild(i), out);
}

void VisitTree(Object& object, const std::function<void(Object&)>& visit) {
  visit(object);
  for (size_t i = 0; i < object.GetChildCount(); ++i) VisitTree(*object.GetChild(i), visit);
}

}  // namespace

// The world that was current is remembered here and restored by the destructor, so nested worlds
// must end in reverse order of creation. mClock has to stay declared ahead of the members that
// take it.
World::World(Backend& backend)
    : mBackend(backend),
      mPrevious(gCurrent),
      mRoutines(mClock),
      mTweens(mClock),
      mLifecycle(mRoutines),
      mScenes(*this) {
  gCurrent = this;
}

World::~World() {
  // Everything goes through OnHidden and OnDestroyed, so singletons clear
  // their instance pointers; hooks that make new objects while the world
  // ends get a few rounds to settle.
  for (int round = 0; round < 8 && !mRoots.empty(); ++round) {
    // Hooks can change mRoots during the loop, so it walks a copy made of Refs and checks each
    // again.
    std::vector<Ref<Object>> roots;
    for (const auto& root : mRoots) roots.push_back(root->GetRef());
    for (const auto& ref : roots) {
      if (Object* root = ref.Get()) DestroyNow(*root);
    }
    RunDestroys();
  }
  mRoutines.StopEverything();
  // Roots still left after the last round are released without DestroyNow.
  mRoots.clear();
  MainThreadQueue::Shared().Clear();
  gCurrent = mPrevious;
}

World* World::Current() { return gCurrent; }

bool World::IsQuitRequested() const { return mQuitRequested || mBackend.IsQuitRequested(); }

void World::Step() {
  if (mInFrame) {
    Log::Error("World::Step can't run inside a frame");
    return;
  }
  mInFrame = true;
  mClock.phase = FramePhase::Input;
  mClock.deltaTime = mBackend.NextFrameStep();
  mClock.gameTime += mClock.deltaTime;
  ++mClock.frameCount;
  mInput.BeginFrame();
  mBackend.PollInput(mInput);
  if (Backend::FrameStartListener* listener = mBackend.GetFrameStartListener()) listener->OnFrameStart(mInput);
  MainThreadQueue::Shared().RunPending();

  mClock.phase = FramePhase::Starts;
  mLifecycle.RunStarts();
  mClock.phase = FramePhase::Update;
  mLifecycle.RunUpdates();
  mClock.phase = FramePhase::Routines;
  mRoutines.RunPhase(FramePhase::Routines);
  mClock.phase = FramePhase::Tweens;
  mTweens.Update();
  mClock.phase = FramePhase::AfterUpdate;
  mLifecycle.RunAfterUpdates();

  mClock.phase = FramePhase::Draw;
  mBackend.DrawScene(*this);
  mLifecycle.RunAfterRender();
  mBackend.Present(*this);

  mClock.phase = FramePhase::EndOfFrame;
  mRoutines.RunPhase(FramePhase::EndOfFrame);
  mClock.phase = FramePhase::Destroys;
  // Comes before the scene load, so destroys requested in this frame are settled before the old
  // scene's roots are torn down.
  RunDestroys();
  mClock.phase = FramePhase::SceneLoad;
  mScenes.RunPendingLoad();
  mClock.phase = FramePhase::Idle;
  mInFrame = false;
}

void World::Run() {
  while (!IsQuitRequested()) {
    Step();
    // Asked again because the step itself may have requested the quit, and waiting for another
    // frame would only delay the exit.
    if (!IsQuitRequested()) mBackend.AwaitNextFrame();
  }
}

void World::Construct(const std::function<void()>& build) {
  Lifecycle::Construction construction(mLifecycle);
  build();
}

Object* World::GetRoot(size_t index) const { return index < mRoots.size() ? mRoots[index].get() : nullptr; }

Object* World::FindObject(std::string_view name) const {
  Object* found = nullptr;
  ForEachObject([&](Object& object) {
    // ForEachObject can't stop early, so the test on found keeps the first match in depth-first
    // order when names repeat.
    if (!found && object.GetName() == name && !object.IsDestroyRequested()) found = &object;
  });
  return found;
}

void World::ForEachObject(const std::function<void(Object&)>& visit) const {
  // Copying the list lets visit create roots without invalidating the loop. The pointers are raw,
  // so visit must not free a root.
  std::vector<Object*> roots;
  for (const auto& root : mRoots) roots.push_back(root.get());
  for (Object* root : roots) VisitTree(*root, visit);
}

Object* World::CreateObject(std::string name, Object* parent) {
  std::unique_ptr<Object> object(new Object(*this, std::move(name)));
  Object* created = object.get();
  created->mParent = parent;
  if (parent) {
    parent->mChildren.push_back(std::move(object));
  } else {
    mRoots.push_back(std::move(object));
  }
  // Last, once the object has both its parent and its owner, so the lifecycle meets it in its
  // place in the tree.
  mLifecycle.Sync(*created);
  return created;
}

void World::RequestDestroy(Object& object) {
  // However often a destroy is requested, the object is queued once.
  if (object.mDestroyRequested) return;
  object.mDestroyRequested = true;
  mPendingObjectDestroys.push_back(object.GetRef());
}

void World::RequestDestroy(Component& component) {
  if (component.mDestroyRequested) return;
  component.mDestroyRequested = true;
  mPendingComponentDestroys.push_back(component.GetRef());
}

// Passes ownership to the caller; dropping the result frees the whole subtree. The object must be
// in the list that its mParent selects.
std::unique_ptr<Object> World::Detach(Object& object) {
  auto& siblings = object.mParent ? object.mParent->mChildren : mRoots;
  auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<Object> detached = std::move(*found);
  siblings.erase(found);
  object.mParent = nullptr;
  return detached;
}

// newParent must not be the object itself or one of its descendants, or the subtree would own
// itself and drop out of the tree.
void World::MoveObject(Object& object, Object* newParent) {
  std::unique_ptr<Object> moved = Detach(object);
  object.mParent = newParent;
  (newParent ? newParent->mChildren : mRoots).push_back(std::move(moved));
}

void World::RunDestroys() {
  // Destroy hooks may ask for more destroys; those go in this same frame.
  while (!mPendingObjectDestroys.empty() || !mPendingComponentDestroys.empty()) {
    std::vector<Ref<Object>> objects;
    // Swapped out so that requests made by hooks land in the emptied member queue for the next
    // pass instead of growing the vector being walked.
    objects.swap(mPendingObjectDestroys);
    for (const auto& ref : objects) {
      if (Object* object = ref.Get()) DestroyNow(*object);
    }
    // Objects went first, so a component freed along with its object resolves to null here.
    std::vector<Ref<Component>> components;
    components.swap(mPendingComponentDestroys);
    for (const auto& ref : components) {
      if (Component* component = ref.Get()) DestroyNow(*component);
    }
  }
}

void World::DestroyUnkeptRoots() {
  std::vector<Ref<Object>> doomed;
  for (const auto& root : mRoots) {
    // Only the root's own flag counts: a flagged child under an unflagged root goes with it.
    if (!root->mKeepAlive) doomed.push_back(root->GetRef());
  }
  for (const auto& ref : doomed) {
    if (Object* root = ref.Get()) DestroyNow(*root);
  }
}

void World::DestroyNow(Object& object) {
  if (object.IsDying()) return;
  // Set before any hook runs, so a hook that leads back here for the same object returns at once.
  object.mDying = true;
  std::vector<Object*> tree;
  CollectTree(object, tree);
  std::vector<Ref<Component>> components;
  for (Object* member : tree) {
    // Killing skips the completion action, so an object destroyed in mid-tween doesn't report an
    // arrival.
    mTweens.KillAll(member);
    for (const auto& component : member->mComponents) components.push_back(component->GetRef());
  }
  // The whole collected tree is hidden before the first destroyed call; Refs skip whatever a hook
  // has freed meanwhile.
  for (const auto& ref : components) {
    if (Component* component = ref.Get()) mLifecycle.Hide(*component);
  }
  for (const auto& ref : components) {
    if (Component* component = ref.Get()) mLifecycle.Destroyed(*component);
  }
  // Hooks may have added to the tree; everything in it now goes.
  tree.clear();
  CollectTree(object, tree);
  for (Object* member : tree) {
    for (const auto& component : member->mComponents) mLifecycle.Forget(*component);
  }
  // Leaving scope frees the object and the children it owns, which is why Forget has to come
  // first.
  std::unique_ptr<Object> freed = Detach(object);
}

void World::DestroyNow(Component& component) {
  Object& owner = *component.mObject;
  // A dying owner's own pass handles its components, so removing one here would disturb that work.
  if (owner.IsDying()) return;
  mLifecycle.Hide(component);
  mLifecycle.Destroyed(component);
  mLifecycle.Forget(component);
  auto& list = owner.mComponents;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (found == list.end()) return;
  // Moved out first, so the component is freed at scope end, after its slot has left the list.
  std::unique_ptr<Component> freed = std::move(*found);
  list.erase(found);
}

}  // namespace Engine
