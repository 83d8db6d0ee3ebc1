/*
 * Declares a component driven through static calls that act on mInstance. The setters mark entries
 * in the key maps, OnUpdate turns them into one-frame presses and releases and into axis values,
 * and the getters read the result.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Virtual buttons and axes that on-screen controls press, read like the
// platform's named inputs, which answer whatever the virtual ones do not.
// One per scene that needs it.
class InputMgr : public Engine::Component {
 public:
  enum class EDirKey { Left = 0, Right = 1, Up = 2, Down = 3 };

  // For a held button mUpdateCount grows with each update; for a press or release it goes from 0
  // to 1 before the flag is cleared. Direction entries leave the count at 0 and the name empty.
  struct KeyInfo {
    std::string mKeyName;
    bool mTriggered = false;
    int mUpdateCount = 0;
  };

  struct AxisInfo {
    std::string mAxisName;
    float mValue = 0;
    EDirKey mPositiveKey = EDirKey::Right;
    EDirKey mNagativeKey = EDirKey::Left;
    // Change per second towards 1 or -1 while a direction is held; mRecovery is the way back to 0
    // once neither is.
    float mSensitivity = 2;
    float mRecovery = 2;
  };

  // While this is null the setters do nothing and the getters return false or 0.
  static InputMgr* mInstance;

  // Scene data.
  std::vector<AxisInfo> axis;

  // Entries stay in the maps after a release, so a missing entry and an untriggered one read
  // alike.
  std::map<std::string, KeyInfo> mHoldKeyDic;
  std::map<std::string, KeyInfo> mKeyDownDic;
  std::map<std::string, KeyInfo> mKeyUpDic;
  std::map<EDirKey, KeyInfo> mHoldDirKeyDic;

  static float GetAxis(const std::string& axisName);
  static bool GetButton(const std::string& keyName);
  static bool GetButtonDown(const std::string& keyName);
  static bool GetButtonUp(const std::string& keyName);

  // Bound to on-screen controls; they act on the current instance.
  static void SetButtonDown(const std::string& keyName);
  static void SetButtonUp(const std::string& keyName);
  static void SetDirButtonDown(EDirKey dir);
  static void SetDirButtonUp(EDirKey dir);
  static void SetDirButtonDown_Up() { SetDirButtonDown(EDirKey::Up); }
  static void SetDirButtonDown_Down() { SetDirButtonDown(EDirKey::Down); }
  static void SetDirButtonDown_Left() { SetDirButtonDown(EDirKey::Left); }
  static void SetDirButtonDown_Right() { SetDirButtonDown(EDirKey::Right); }
  static void SetDirButtonUp_Up() { SetDirButtonUp(EDirKey::Up); }
  static void SetDirButtonUp_Down() { SetDirButtonUp(EDirKey::Down); }
  static void SetDirButtonUp_Left() { SetDirButtonUp(EDirKey::Left); }
  static void SetDirButtonUp_Right() { SetDirButtonUp(EDirKey::Right); }

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  bool IsDirHeld(EDirKey dir) const;
  static KeyInfo& Entry(std::map<std::string, KeyInfo>& dic, const std::string& keyName);
  static void Trigger(KeyInfo& info);
};
