#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/timing/Routine.h"

namespace Engine {

class Object;

// A behaviour attached to an Object. The engine calls its hooks; they are the
// only entry points a scene's code needs. The contract, for the whole game:
//
// 1. OnCreated — once, when the component first belongs to an object shown in
//    the hierarchy: at once when it is added to a shown object, otherwise when
//    its object is first shown. Scene builders, prefab factories and
//    World::Construct run with these calls held back until they return, so
//    designer fields (m_…) are set by the time OnCreated runs. Elsewhere
//    AddComponent on a shown object runs OnCreated and OnShown before it
//    returns: pass settings as constructor arguments, or build inside
//    World::Construct. A disabled component is created too.
// 2. OnShown — after OnCreated, each time the component becomes enabled on an
//    object shown in the hierarchy (including right after it is created).
// 3. OnStart — once, before its first OnUpdate, in the starts step of the
//    first frame after it was first shown. A component that is hidden again
//    before that step starts in the first frame after it is shown again;
//    one destroyed before it never starts.
// 4. OnUpdate, then OnAfterUpdate — every frame while shown and started, in
//    creation order (the order of the OnCreated calls).
// 5. OnHidden — each time it stops being shown: disabled, its object (or an
//    ancestor) hidden, or about to be destroyed.
// 6. OnDestroyed — once, at the end of the frame in which it (or its object)
//    was destroyed, after OnHidden, and only if it was created.
// OnAfterRender runs after the frame is drawn, for shown and started
// components, before it is presented (immediate drawing on top of the scene).
//
// A hook may show, hide, create and destroy anything; every call re-checks
// the state it depends on, and destruction always waits for the end of the
// frame, so no object or component is freed while the engine walks the tree.
//
// Routines started here run until they end, are stopped, or the object is
// hidden or destroyed (disabling only the component does not stop them).
class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object* GetObject() const { return mObject; }
  Ref<Component> GetRef() { return Ref<Component>(this, mLife); }

  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // Between OnShown and OnHidden.
  bool IsShown() const { return mShown; }
  bool IsCreated() const { return mCreated; }
  bool HasStarted() const { return mStarted; }
  // Destroy was asked for (it is freed at the end of the frame).
  bool IsDestroyRequested() const { return mDestroyRequested; }

  template <typename T>
  T* GetComponent() const;

  // Starts a routine on this component; refused (with a logged error) while
  // the object is hidden or being destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // Starts a routine from a lambda returning Routine and keeps the lambda,
  // with its captures, alive while the routine runs.
  template <typename F>
    requires std::invocable<F&> && std::same_as<std::invoke_result_t<F&>, Routine>
  RoutineHandle StartRoutine(F&& makeRoutine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

 protected:
  virtual void OnCreated() {}
  virtual void OnShown() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnAfterUpdate() {}
  virtual void OnAfterRender() {}
  virtual void OnHidden() {}
  virtual void OnDestroyed() {}
  // A message sent to the object by name (Object::SendMessage); answers
  // whether this component handles it.
  virtual bool OnMessage(std::string_view message, const std::any& param) {
    (void)message;
    (void)param;
    return false;
  }

 private:
  friend class Object;
  friend class Lifecycle;
  friend class World;

  RoutineHandle StartOwnedRoutine(Routine routine, std::shared_ptr<void> keepAlive);

  Object* mObject = nullptr;
  std::shared_ptr<LifeToken> mLife;
  bool mEnabled = true;
  bool mCreated = false;
  bool mShown = false;
  bool mStarted = false;
  bool mPendingStart = false;
  bool mDestroyRequested = false;
  bool mDying = false;
};

template <typename F>
  requires std::invocable<F&> && std::same_as<std::invoke_result_t<F&>, Routine>
RoutineHandle Component::StartRoutine(F&& makeRoutine) {
  auto holder = std::make_shared<std::decay_t<F>>(std::forward<F>(makeRoutine));
  Routine routine = (*holder)();
  return StartOwnedRoutine(std::move(routine), std::move(holder));
}

}  // namespace Engine

#include "engine/core/Object.h"

template <typename T>
T* Engine::Component::GetComponent() const {
  return mObject ? mObject->GetComponent<T>() : nullptr;
}
