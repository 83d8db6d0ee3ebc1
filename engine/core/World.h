#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/timing/FrameClock.h"
#include "engine/core/Input.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/timing/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TweenManager.h"

namespace Engine {

class Backend;
class Component;
class Object;

// The running game: the object tree, the frame loop and its clock, routines,
// tweens, scenes and input, driven by one backend. One world is current at a
// time (the newest alive); the static entry points (Object::Create, Time,
// Input::Current, SceneManager::LoadScene …) act on it.
//
// One frame (Step), in this order:
//   1. input: the clock advances by the backend's step, the backend fills
//      the input state, then queued main-thread actions run;
//   2. starts (Component::OnStart of components shown before this frame);
//   3. every frame (OnUpdate), in creation order;
//   4. routines whose wait is over;
//   5. tweens;
//   6. after-update (OnAfterUpdate);
//   7. draw: the backend draws, OnAfterRender runs, the backend presents;
//   8. routines waiting for the end of the frame;
//   9. destroys asked for during the frame (OnHidden, then OnDestroyed);
//  10. a scene load asked for during the frame.
class World {
 public:
  explicit World(Backend& backend);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // Runs one frame. Refused (logged) from inside a frame.
  void Step();
  // Runs frames until the backend or RequestQuit asks to stop, letting the
  // backend pace them.
  void Run();
  void RequestQuit() { mQuitRequested = true; }
  bool IsQuitRequested() const;

  const FrameClock& Clock() const { return mClock; }
  Input& GetInput() { return mInput; }
  Backend& GetBackend() { return mBackend; }
  SceneManager& Scenes() { return mScenes; }
  RoutineScheduler& Routines() { return mRoutines; }
  TweenManager& Tweens() { return mTweens; }
  Lifecycle& GetLifecycle() { return mLifecycle; }

  // Runs build with the lifecycle calls for what it makes held back until it
  // returns, as scene builders and prefab factories run: set fields of new
  // components there before their OnCreated sees them.
  void Construct(const std::function<void()>& build);

  size_t GetRootCount() const { return mRoots.size(); }
  Object* GetRoot(size_t index) const;
  Object* FindObject(std::string_view name) const;
  // Every live object, depth first from the roots.
  void ForEachObject(const std::function<void(Object&)>& visit) const;

  // Used by Object and SceneManager.
  Object* CreateObject(std::string name, Object* parent);
  void RequestDestroy(Object& object);
  void RequestDestroy(Component& component);
  void MoveObject(Object& object, Object* newParent);
  // Destroys every root tree that is not kept alive, now (scene unload).
  void DestroyUnkeptRoots();

 private:
  void RunDestroys();
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  std::unique_ptr<Object> Detach(Object& object);

  Backend& mBackend;
  World* mPrevious;
  FrameClock mClock;
  Input mInput;
  RoutineScheduler mRoutines;
  TweenManager mTweens;
  Lifecycle mLifecycle;
  SceneManager mScenes;
  std::vector<std::unique_ptr<Object>> mRoots;
  std::vector<Ref<Object>> mPendingObjectDestroys;
  std::vector<Ref<Component>> mPendingComponentDestroys;
  bool mQuitRequested = false;
  bool mInFrame = false;
};

}  // namespace Engine
