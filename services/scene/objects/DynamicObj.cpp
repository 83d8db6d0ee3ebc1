/*
 * Ties an object's entry in the manager to its start and destruction.
 */
#include "services/scene/objects/DynamicObj.h"

#include "services/scene/objects/DynamicObjMgr.h"

void DynamicObj::OnStart() { DynamicObjMgr::Add(keyName, GetObject()); }

void DynamicObj::OnDestroyed() { DynamicObjMgr::Remove(keyName, GetObject()); }

void DynamicObj::SetKey(const std::string& key) {
  // Before the start nothing is registered, so only keyName changes and OnStart uses the new key.
  if (HasStarted()) DynamicObjMgr::Remove(keyName, GetObject());
  keyName = key;
  if (HasStarted()) DynamicObjMgr::Add(keyName, GetObject());
}
