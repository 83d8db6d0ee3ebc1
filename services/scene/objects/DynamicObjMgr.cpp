/*
 * Keeps lists of objects by key behind static functions, which work on the manager created last
 * and do nothing, or answer null, when there is none.
 */
#include "services/scene/objects/DynamicObjMgr.h"

#include <algorithm>

DynamicObjMgr* DynamicObjMgr::mInstance = nullptr;

void DynamicObjMgr::OnCreated() { mInstance = this; }

void DynamicObjMgr::OnDestroyed() {
  // A newer manager may already have taken the pointer and must keep it.
  if (mInstance == this) mInstance = nullptr;
}

void DynamicObjMgr::Add(const std::string& key, Engine::Object* object) {
  if (!mInstance || !object) return;
  auto& list = mInstance->objMap[key];
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

void DynamicObjMgr::Remove(const std::string& key, Engine::Object* object) {
  if (!mInstance) return;
  auto found = mInstance->objMap.find(key);
  if (found == mInstance->objMap.end()) return;
  std::erase(found->second, object);
  // Empty lists are dropped, so a key that is found has at least one object; a list pointer
  // obtained earlier dangles after this.
  if (found->second.empty()) mInstance->objMap.erase(found);
}

const std::vector<Engine::Object*>* DynamicObjMgr::GetDynamicObjList(const std::string& key) {
  if (!mInstance) return nullptr;
  auto found = mInstance->objMap.find(key);
  return found == mInstance->objMap.end() ? nullptr : &found->second;
}
