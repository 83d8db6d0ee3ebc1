/*
 * On start the button remembers its colour, prepares its click sound and starts two routines, one
 * that ensures a collider and one that later switches it off if the sprite lies outside the
 * screen. Each frame OnUpdate turns a press and a release over the button into a Click, with
 * bIsDown linking the two. Click then decides by the shared hot layer and the handler's visibility
 * whether the message goes out.
 */
#include "services/scene/controls/SpriteButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/timing/Wait.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "services/helpers/H.h"
#include "services/sound/SoundCtrl.h"

using Engine::Color;
using Engine::Log;

int SpriteButton::curHotControlState = 0;

void SpriteButton::OnStart() {
  StartRoutine(CreateColliderLater());
  spriteRenderer = GetComponent<Engine::SpriteRenderer>();
  if (spriteRenderer) {
    // This is the colour SetDisabled restores, so it is read before any grey is applied.
    oldColor = spriteRenderer->mColor;
    if (normalSprite) spriteRenderer->mSprite = normalSprite;
    if (isDisabled) spriteRenderer->mColor = {0.5f, 0.5f, 0.5f, oldColor.a};
  } else {
    Log::Warning("SpriteButton should be with a SpriteRenderer Component");
  }
  if (clickSnd) {
    audioSource = GetObject()->AddComponent<Engine::AudioSource>();
    audioSource->mClip = clickSnd;
    // Without this the click sound could play as the button appears.
    audioSource->mPlayOnAwake = false;
    GetObject()->AddComponent<SoundCtrl>()->mSoundType = ESoundType::EST_Sound;
  }
  StartRoutine(CheckOnScreenLater());
}

Engine::Routine SpriteButton::CreateColliderLater() {
  if (delayCreateCollider > 0) co_await Engine::WaitForSeconds(delayCreateCollider);
  buttonCollider = GetComponent<Engine::BoxCollider>();
  // A collider placed by the scene is kept with its own size; only a new one is fitted to the
  // sprite.
  if (!buttonCollider) {
    buttonCollider = GetObject()->AddComponent<Engine::BoxCollider>();
    if (spriteRenderer && spriteRenderer->mSprite) {
      buttonCollider->mSize = {spriteRenderer->mSprite->WorldWidth(), spriteRenderer->mSprite->WorldHeight(), 0.2f};
    }
  }
}

Engine::Routine SpriteButton::CheckOnScreenLater() {
  co_await Engine::WaitForSeconds(0.2);
  CheckOnScreen();
}

void SpriteButton::CheckOnScreen() {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera || !spriteRenderer || !buttonCollider) return;
  const Engine::Rect bounds = spriteRenderer->GetBounds();
  const Engine::Vector3 min = camera->WorldToScreenPoint({bounds.x, bounds.y, 0});
  const Engine::Vector3 max = camera->WorldToScreenPoint({bounds.xMax(), bounds.yMax(), 0});
  // The button is off only when its whole rectangle lies past one edge: x from -50 to -10 is off,
  // x from -50 to 10 is still on.
  const bool off = max.x < 0 || max.y < 0 || min.x > Engine::Screen::Width() || min.y > Engine::Screen::Height();
  buttonCollider->SetEnabled(!off);
}

bool SpriteButton::PointerHitsButton() const {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return false;
  const Engine::Vector3 pointer = H::PointerPosition();
  const Engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y});
  for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(ray.origin, ray.direction, 1000.0f)) {
    // Every hit along the ray is searched, not just the nearest, so another collider in front does
    // not block the button.
    if (hit.object == GetObject()) return true;
  }
  return false;
}

void SpriteButton::OnUpdate() {
  // A press over the interface is ignored, so a sprite behind a UI element does not react to it.
  if (H::IsPointerDown() && !bIsDown && !isDisabled && !H::IsPointerOverUIObject() && PointerHitsButton()) {
    bIsDown = true;
    ShowDown();
    return;
  }
  if (H::IsPointerUp() && bIsDown) {
    bIsDown = false;
    ShowUp();
    // The look is restored on any release, but sliding off the button before letting go cancels
    // the click.
    if (PointerHitsButton()) Click();
  }
}

void SpriteButton::ShowDown() {
  if (!spriteRenderer) return;
  if (downSprite) {
    spriteRenderer->mSprite = downSprite;
  } else {
    const Color c = spriteRenderer->mColor;
    // ShowUp adds the same 0.15 back, so the two amounts must match and the calls must stay
    // paired, which bIsDown sees to.
    spriteRenderer->mColor = {c.r - 0.15f, c.g - 0.15f, c.b - 0.15f, c.a};
  }
}

void SpriteButton::ShowUp() {
  if (!spriteRenderer) return;
  if (downSprite) {
    spriteRenderer->mSprite = normalSprite;
  } else {
    const Color c = spriteRenderer->mColor;
    spriteRenderer->mColor = {c.r + 0.15f, c.g + 0.15f, c.b + 0.15f, c.a};
  }
}

bool SpriteButton::Click() {
  // A button on layer 0 stays silent while curHotControlState is 1. The handler must also be
  // visible, and a refused click makes no sound.
  if (hotControlState != curHotControlState || !handlerObj || !handlerObj->IsShownInHierarchy()) return false;
  if (audioSource) audioSource->Play();
  if (!onClickedMsg.empty()) handlerObj->SendMessage(onClickedMsg, msgParam);
  return true;
}

void SpriteButton::SetDisabled(bool disable) {
  isDisabled = disable;
  if (!spriteRenderer) return;
  spriteRenderer->mColor = disable ? Color{0.4f, 0.4f, 0.4f, oldColor.a} : oldColor;
}
