/*
 * Turns changes to objects and components into hook calls and runs the per-frame hooks in creation
 * order. Sync queues the object while a construction is open; otherwise it leads to SyncOne, which
 * compares a component's flags with its object's state and calls hooks for the difference. SyncOne
 * also fills mOrder, which the per-frame walks read, and mPendingStarts, which RunStarts drains.
 * Both hold plain pointers, so Forget has to run before a component is freed.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/timing/RoutineScheduler.h"

namespace Engine {

namespace {

// Calls the hook on every shown and started component of the order.
// Components added by a hook join at the next walk: only the count taken
// here is visited.
void RunShownAndStarted(const std::vector<Component*>& order, void (Component::*hook)()) {
  const size_t count = order.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = order[i];
    if (component->HasStarted() && component->IsShown()) (component->*hook)();
  }
}

}  // namespace

void Lifecycle::Sync(Object& object) {
  if (IsConstructing()) {
    mDeferred.push_back(object.GetRef());
    return;
  }
  SyncTree(object);
}

void Lifecycle::Sync(Component& component) {
  if (IsConstructing()) {
    if (component.mObject) mDeferred.push_back(component.mObject->GetRef());
    return;
  }
  SyncOne(component);
}

void Lifecycle::EndConstruction() {
  if (--mConstructionDepth > 0) return;
  // Swapped out first, so a hook that opens a construction of its own fills a fresh list instead
  // of changing the one being walked.
  std::vector<Ref<Object>> deferred;
  deferred.swap(mDeferred);
  for (const auto& ref : deferred) {
    if (Object* object = ref.Get()) SyncTree(*object);
  }
}

void Lifecycle::SyncTree(Object& object) {
  // Indexes, not iterators: hooks may add components and children.
  for (size_t i = 0; i < object.mComponents.size(); ++i) SyncOne(*object.mComponents[i]);
  // A hook may move or remove children, so the walk uses its own list of references; a child that
  // has left this parent is skipped.
  std::vector<Ref<Object>> children;
  children.reserve(object.mChildren.size());
  for (const auto& child : object.mChildren) children.push_back(child->GetRef());
  for (const auto& ref : children) {
    Object* child = ref.Get();
    if (child && child->mParent == &object) SyncTree(*child);
  }
}

void Lifecycle::SyncOne(Component& component) {
  Object& object = *component.mObject;
  auto objectShown = [&] { return object.IsShownInHierarchy() && !object.IsDying(); };
  if (!objectShown()) mRoutines.StopAll(&component);
  if (!component.mCreated && !component.mDying && objectShown()) {
    // Set before the hook, so a Sync caused by OnCreated can't create the component twice.
    component.mCreated = true;
    mOrder.push_back(&component);
    component.OnCreated();
  }
  // Worked out after OnCreated, which may itself have disabled the component or hidden its object.
  bool shouldShow = component.mCreated && component.mEnabled && !component.mDying && objectShown();
  if (shouldShow && !component.mShown) {
    component.mShown = true;
    // mPendingStart keeps a component that is shown, hidden and shown again before its start from
    // being queued twice.
    if (!component.mStarted && !component.mPendingStart) {
      component.mPendingStart = true;
      mPendingStarts.push_back(&component);
    }
    component.OnShown();
  } else if (!shouldShow && component.mShown) {
    component.mShown = false;
    component.OnHidden();
  }
}

void Lifecycle::RunStarts() {
  std::vector<Component*> due;
  // Components first shown by an OnStart land in the emptied list and wait for the next RunStarts.
  due.swap(mPendingStarts);
  for (Component* component : due) {
    if (component->mStarted) continue;
    if (!component->mShown) {
      // Hidden before its start: it starts after it is shown again.
      mPendingStarts.push_back(component);
      continue;
    }
    component->mPendingStart = false;
    component->mStarted = true;
    component->OnStart();
  }
}

void Lifecycle::RunUpdates() { RunShownAndStarted(mOrder, &Component::OnUpdate); }

void Lifecycle::RunAfterUpdates() { RunShownAndStarted(mOrder, &Component::OnAfterUpdate); }

void Lifecycle::RunAfterRender() { RunShownAndStarted(mOrder, &Component::OnAfterRender); }

void Lifecycle::Hide(Component& component) {
  // Set before OnHidden, so a Sync made by that hook can't show the component again.
  component.mDying = true;
  mRoutines.StopAll(&component);
  if (component.mShown) {
    component.mShown = false;
    component.OnHidden();
  }
}

void Lifecycle::Destroyed(Component& component) {
  mRoutines.StopAll(&component);
  if (component.mCreated) component.OnDestroyed();
}

void Lifecycle::Forget(Component& component) {
  mRoutines.StopAll(&component);
  std::erase(mOrder, &component);
  std::erase(mPendingStarts, &component);
}

}  // namespace Engine
