#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

// A press on something locked (a level icon, the next-level arrow): the
// thing shakes for a moment and a tip says what opens it, so the press is
// not met with silence. `m_Button` takes the press while the lock shows.
class LockedNotice : public Engine::Component {
 public:
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeWidth = 8;

  Engine::Button* m_Button = nullptr;
  Engine::Object* m_Target = nullptr;
  std::string m_TitleRef;
  std::string m_TextRef;

  void OnLockedPressed();
  bool IsShaking() const { return mShaking; }

 protected:
  void OnCreated() override;
  void OnHidden() override;

 private:
  Engine::Routine Shake();
  Engine::Subscription mClick;
  bool mShaking = false;
  float mRestX = 0;
};
