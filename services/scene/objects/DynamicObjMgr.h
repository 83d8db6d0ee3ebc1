#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

// Objects registered under keys by their DynamicObj, for code that needs
// "every object of this kind" without a scene search.
class DynamicObjMgr : public Engine::Component {
 public:
  static DynamicObjMgr* mInstance;
  std::map<std::string, std::vector<Engine::Object*>> objMap;

  static void Add(const std::string& key, Engine::Object* object);
  static void Remove(const std::string& key, Engine::Object* object);
  // Null when nothing is registered under the key.
  static const std::vector<Engine::Object*>* GetDynamicObjList(const std::string& key);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};
