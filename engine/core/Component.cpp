/*
 * Connects a component to the world of its object: enabling goes to the lifecycle, routines to the
 * world's runner with this component as owner. Without an object, stopping does nothing and
 * starting fails.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

Component::Component() : mLife(std::make_shared<LifeToken>()) {}

// The token is shared, so whoever still holds it can see that the component is gone.
Component::~Component() { mLife->alive = false; }

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  // Without an object only the flag is stored.
  if (mObject) mObject->GetWorld().GetLifecycle().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartOwnedRoutine(std::move(routine), {}); }

RoutineHandle Component::StartOwnedRoutine(Routine routine, std::shared_ptr<void> keepAlive) {
  // mObject is tested first because the later conditions use it. A refused start logs an error and
  // returns an empty handle.
  if (!mObject || mDying || !mObject->IsShownInHierarchy() || mObject->IsDying()) {
    Log::Error("Routine couldn't be started because the object '" + (mObject ? mObject->GetName() : std::string()) +
               "' is hidden or being destroyed");
    return {};
  }
  return mObject->GetWorld().Routines().Start(this, std::move(routine), std::move(keepAlive));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (mObject) mObject->GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (mObject) mObject->GetWorld().Routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return mObject && mObject->GetWorld().Routines().IsRunning(handle);
}

}  // namespace Engine
