/*
 * Walks a list of timed entries and handles each at most once. OnStart finds the last create time;
 * OnUpdate then advances the clock, and CreateDue makes the entries whose time has passed and
 * whose event, if they name one, is in mEvents. Once the clock reaches latestTime nothing more is
 * made, even if an awaited event comes later.
 */
#include "services/scene/objects/AutoCreateObj.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "services/scene/objects/AutoDestroy.h"
#include "services/scene/objects/DynamicObj.h"

void AutoCreateObj::OnStart() {
  for (const ObjData& data : objDataList) latestTime = std::max(latestTime, data.mCreateTime);
  // The due test is strict, so the clock must run past the last create time: with a last entry at
  // 2 it goes on to about 2.1.
  latestTime += 0.1f;
}

void AutoCreateObj::OnUpdate() {
  if (!autoUpdateTime) return;
  if (elapsedTime < latestTime) {
    elapsedTime += Engine::Time::DeltaTime();
    CreateDue();
  } else if (destroyWhenFinish) {
    Engine::Object::Destroy(GetObject());
  }
}

void AutoCreateObj::CreateDue() {
  for (ObjData& data : objDataList) {
    if (!data.mCreated && data.mCreateTime < elapsedTime &&
        (data.mConditionEvent.empty() || HasEvent(data.mConditionEvent))) {
      Create(data);
    }
  }
}

void AutoCreateObj::Create(ObjData& data) {
  // Marked before the checks, so a faulty entry is reported once and not on every update.
  data.mCreated = true;
  if (data.mPrefab.empty()) {
    Engine::Log::Error("AutoCreateObj: obj data error:Prefab can't be null");
    return;
  }
  if (!data.mAnchor) {
    Engine::Log::Error("AutoCreateObj: obj data error:Anchor can't be null");
    return;
  }
  Engine::Object* made = Engine::Object::Instantiate(data.mPrefab);
  if (!made) {
    Engine::Log::Error("AutoCreateObj: obj data error:Prefab can't be null");
    return;
  }
  if (data.mIsChildOfAnchor) {
    made->SetParent(data.mAnchor, false);
    made->SetLocalPosition(data.mRelativePos);
  } else {
    const float turn = data.mRelativeAngles.z * std::numbers::pi_v<float> / 180.0f;
    // Turns the offset about z: (1, 0) at 90 degrees becomes (0, 1).
    const Engine::Vector3 offset{data.mRelativePos.x * std::cos(turn) - data.mRelativePos.y * std::sin(turn),
                                 data.mRelativePos.x * std::sin(turn) + data.mRelativePos.y * std::cos(turn),
                                 data.mRelativePos.z};
    made->SetPosition(data.mAnchor->GetPosition() + offset);
  }
  if (data.mLifeTime > 0) made->AddComponent<AutoDestroy>()->time = data.mLifeTime;
  // Later entries waiting for the same event, even in this pass, must wait until it is added
  // again.
  if (data.mEatEvent) RemoveEvent(data.mConditionEvent);
  if (!dynamicObjKey.empty()) {
    if (auto* dynamic = made->GetComponent<DynamicObj>()) dynamic->SetKey(dynamicObjKey);
  }
}

bool AutoCreateObj::HasEvent(const std::string& name) const {
  return std::find(mEvents.begin(), mEvents.end(), name) != mEvents.end();
}

void AutoCreateObj::AddEvent(const std::string& name) {
  // Held once however often it is added, so a single removal clears it.
  if (!HasEvent(name)) mEvents.push_back(name);
}

void AutoCreateObj::RemoveEvent(const std::string& name) { std::erase(mEvents, name); }

void AutoCreateObj::SetAnchor(Engine::Object* anchor) {
  for (ObjData& data : objDataList) data.mAnchor = anchor;
}

void AutoCreateObj::SetElapsedTime(float t) {
  if (elapsedTime < latestTime) {
    elapsedTime = t;
    CreateDue();
  }
  if (destroyWhenFinish && t <= elapsedTime) Engine::Object::Destroy(GetObject());
}
