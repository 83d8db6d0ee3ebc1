/*
 * Creates an object from a resource's path when it names a prefab.
 */
#include "services/helpers/Resource.h"

#include "engine/core/Object.h"

Engine::Object* Resource::Instantiate(Engine::Object* parent) const {
  return mKind == EKind::Prefab ? Engine::Object::Instantiate(mPath, parent) : nullptr;
}
