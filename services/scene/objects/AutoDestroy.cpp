/*
 * Starts a routine that waits for the set number of seconds and then destroys the object.
 */
#include "services/scene/objects/AutoDestroy.h"

#include "engine/core/Object.h"
#include "engine/timing/Wait.h"

void AutoDestroy::OnStart() { StartRoutine(DestroyLater()); }

Engine::Routine AutoDestroy::DestroyLater() {
  co_await Engine::WaitForSeconds(time);
  Engine::Object::Destroy(GetObject());
}
