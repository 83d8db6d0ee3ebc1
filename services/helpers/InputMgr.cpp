/*
 * Keeps buttons and directions as flags in maps, which the static setters write and the static
 * getters read through the current instance. OnUpdate ages the press and release flags and moves
 * the axes from the held directions. Where the virtual side has nothing to report, the getters ask
 * Engine::VirtualButtons.
 */
#include "services/helpers/InputMgr.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/VirtualButtons.h"
#include "engine/log/Log.h"

InputMgr* InputMgr::mInstance = nullptr;

void InputMgr::OnCreated() { mInstance = this; }

void InputMgr::OnDestroyed() {
  // Another instance may have taken the pointer since, so only the current one clears it.
  if (mInstance == this) mInstance = nullptr;
}

InputMgr::KeyInfo& InputMgr::Entry(std::map<std::string, KeyInfo>& dic, const std::string& keyName) {
  auto [it, added] = dic.try_emplace(keyName);
  if (added) it->second.mKeyName = keyName;
  return it->second;
}

// Zeroing the count gives a press or release that is triggered again before it expired its full
// frame once more.
void InputMgr::Trigger(KeyInfo& info) {
  info.mTriggered = true;
  info.mUpdateCount = 0;
}

void InputMgr::SetButtonDown(const std::string& keyName) {
  if (!mInstance) return;
  Trigger(Entry(mInstance->mHoldKeyDic, keyName));
  Trigger(Entry(mInstance->mKeyDownDic, keyName));
}

void InputMgr::SetButtonUp(const std::string& keyName) {
  if (!mInstance) return;
  Trigger(Entry(mInstance->mKeyUpDic, keyName));
  // Only the hold is dropped. The entry in mKeyDownDic stays, so a press and release between two
  // updates still reads as down.
  Entry(mInstance->mHoldKeyDic, keyName).mTriggered = false;
}

void InputMgr::SetDirButtonDown(EDirKey dir) {
  if (mInstance) Trigger(mInstance->mHoldDirKeyDic[dir]);
}

void InputMgr::SetDirButtonUp(EDirKey dir) {
  if (mInstance) mInstance->mHoldDirKeyDic[dir].mTriggered = false;
}

bool InputMgr::IsDirHeld(EDirKey dir) const {
  auto it = mHoldDirKeyDic.find(dir);
  return it != mHoldDirKeyDic.end() && it->second.mTriggered;
}

void InputMgr::OnUpdate() {
  for (auto& [name, info] : mHoldKeyDic) {
    if (info.mTriggered) ++info.mUpdateCount;
  }
  // A press or release is seen for one whole frame: the first pass after it
  // was set counts it, the second clears it.
  for (auto* dic : {&mKeyDownDic, &mKeyUpDic}) {
    for (auto& [name, info] : *dic) {
      if (!info.mTriggered) continue;
      if (info.mUpdateCount == 0) {
        info.mUpdateCount = 1;
      } else {
        info.mTriggered = false;
      }
    }
  }
  const float dt = Engine::Time::DeltaTime();
  for (AxisInfo& a : axis) {
    // The positive direction wins when both are held. With a sensitivity of 2 and a pass of 0.1 s
    // the value grows by 0.2, so going from 0 to 1 takes half a second.
    if (IsDirHeld(a.mPositiveKey)) {
      a.mValue += a.mSensitivity * dt;
    } else if (IsDirHeld(a.mNagativeKey)) {
      a.mValue -= a.mSensitivity * dt;
    } else if (a.mValue > 0) {
      // The bound at 0 keeps the recovery from swinging past rest: 0.1 less a step of 0.2 ends at
      // 0, not at -0.1.
      a.mValue = std::max(0.0f, a.mValue - a.mRecovery * dt);
    } else if (a.mValue < 0) {
      a.mValue = std::min(0.0f, a.mValue + a.mRecovery * dt);
    }
    a.mValue = std::clamp(a.mValue, -1.0f, 1.0f);
  }
}

namespace {

bool Triggered(const std::map<std::string, InputMgr::KeyInfo>& dic, const std::string& keyName) {
  auto it = dic.find(keyName);
  return it != dic.end() && it->second.mTriggered;
}

}  // namespace

bool InputMgr::GetButton(const std::string& keyName) {
  // Without an instance the platform's button is not asked either.
  if (!mInstance) return false;
  return Triggered(mInstance->mHoldKeyDic, keyName) || Engine::VirtualButtons::GetButton(keyName);
}

bool InputMgr::GetButtonDown(const std::string& keyName) {
  if (!mInstance) return false;
  return Triggered(mInstance->mKeyDownDic, keyName) || Engine::VirtualButtons::GetButtonDown(keyName);
}

bool InputMgr::GetButtonUp(const std::string& keyName) {
  if (!mInstance) return false;
  return Triggered(mInstance->mKeyUpDic, keyName) || Engine::VirtualButtons::GetButtonUp(keyName);
}

float InputMgr::GetAxis(const std::string& axisName) {
  if (!mInstance) return 0;
  auto it = std::find_if(mInstance->axis.begin(), mInstance->axis.end(),
                         [&](const AxisInfo& a) { return a.mAxisName == axisName; });
  // An unknown axis is logged but, like one resting at 0, still gets the platform's value.
  if (it == mInstance->axis.end()) {
    Engine::Log::Warning("No axis named : " + axisName);
  } else if (it->mValue != 0) {
    return it->mValue;
  }
  return Engine::VirtualButtons::GetAxis(axisName);
}
