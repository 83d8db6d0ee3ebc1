#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace Engine {
struct AudioClip;
class AudioSource;
class BoxCollider;
class Object;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

// A button made of a world-space sprite with a click collider. A click sends
// a named message to a handler object; only buttons on the current hot
// layer answer, so an open dialog can lock out the buttons behind it.
class SpriteButton : public Engine::Component {
 public:
  static int curHotControlState;

  // Scene data.
  Engine::Object* handlerObj = nullptr;
  std::string onClickedMsg;
  std::any msgParam;
  int hotControlState = 0;
  bool isDisabled = false;
  std::shared_ptr<Engine::Sprite> normalSprite;
  std::shared_ptr<Engine::Sprite> downSprite;
  float delayCreateCollider = 0;
  std::shared_ptr<Engine::AudioClip> clickSnd;

  bool bIsDown = false;
  Engine::Color oldColor = Engine::Color::White();
  Engine::SpriteRenderer* spriteRenderer = nullptr;
  Engine::BoxCollider* buttonCollider = nullptr;
  Engine::AudioSource* audioSource = nullptr;

  void SetDisabled(bool disable);
  // Answers whether the message went out (a click on the hot layer).
  bool Click();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Engine::Routine CreateColliderLater();
  Engine::Routine CheckOnScreenLater();
  void CheckOnScreen();
  bool PointerHitsButton() const;
  void ShowDown();
  void ShowUp();
};
