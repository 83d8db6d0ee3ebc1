#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Object;
}

// Creates copies of prefabs at set times after it starts, each at an anchor,
// optionally only once a named event was added, and optionally gone again
// after its life time.
class AutoCreateObj : public Engine::Component {
 public:
  struct ObjData {
    std::string mPrefab;  // the template to copy, a prefab path
    Engine::Object* mAnchor = nullptr;
    bool mIsChildOfAnchor = false;
    Engine::Vector3 mRelativePos;
    // Degrees; only the turn about z moves the copy (objects carry no rotation).
    Engine::Vector3 mRelativeAngles;
    float mCreateTime = 0;
    float mLifeTime = 0;
    std::string mConditionEvent;
    bool mEatEvent = false;
    bool mCreated = false;
  };

  // Scene data.
  std::vector<ObjData> objDataList;
  bool autoUpdateTime = true;
  std::string dynamicObjKey;
  bool destroyWhenFinish = false;

  float elapsedTime = 0;
  float latestTime = 0.1f;
  std::vector<std::string> mEvents;

  void AddEvent(const std::string& name);
  void RemoveEvent(const std::string& name);
  void SetAnchor(Engine::Object* anchor);
  float GetElapsedTime() const { return elapsedTime; }
  void SetElapsedTime(float t);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CreateDue();
  void Create(ObjData& data);
  bool HasEvent(const std::string& name) const;
};
