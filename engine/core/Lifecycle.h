#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Object;
class RoutineScheduler;

// Carries out the component contract written in Component.h: brings each
// component's created/shown state in line with its object after every change,
// and runs the per-frame calls. Every step re-reads the state it acts on, so
// hooks that change the tree while it is being walked are safe.
class Lifecycle {
 public:
  explicit Lifecycle(RoutineScheduler& routines) : mRoutines(routines) {}

  // Brings the object, its components and its subtree up to date (or, while
  // something is being constructed, once construction ends).
  void Sync(Object& object);
  void Sync(Component& component);

  // Scene builders and prefab factories run inside a construction: the
  // lifecycle calls for what they make wait until the outermost one ends.
  void BeginConstruction() { ++mConstructionDepth; }
  void EndConstruction();
  bool IsConstructing() const { return mConstructionDepth > 0; }

  // Begin/EndConstruction for one scope.
  class Construction {
   public:
    explicit Construction(Lifecycle& lifecycle) : mLifecycle(lifecycle) { mLifecycle.BeginConstruction(); }
    ~Construction() { mLifecycle.EndConstruction(); }
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

   private:
    Lifecycle& mLifecycle;
  };

  void RunStarts();
  void RunUpdates();
  void RunAfterUpdates();
  void RunAfterRender();

  // Hides (if shown) a component that is about to be destroyed, and stops its
  // routines; then calls OnDestroyed if it was created.
  void Hide(Component& component);
  void Destroyed(Component& component);
  // Drops every reference to a component that is being freed.
  void Forget(Component& component);

 private:
  void SyncTree(Object& object);
  void SyncOne(Component& component);

  RoutineScheduler& mRoutines;
  std::vector<Component*> mOrder;
  std::vector<Component*> mPendingStarts;
  std::vector<Ref<Object>> mDeferred;
  int mConstructionDepth = 0;
};

}  // namespace Engine
