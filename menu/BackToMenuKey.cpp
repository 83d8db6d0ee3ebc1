#include "menu/BackToMenuKey.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "game/KeyboardPlay.h"
#include "game/MenuReturn.h"

void BackToMenuKey::AddToScene() { Engine::Object::Create("BackToMenuKey")->AddComponent<BackToMenuKey>(); }

void BackToMenuKey::OnUpdate() {
  if (Engine::Input::Current().IsKeyDown("Escape") && !mBlockWasPicked) MenuReturn::LoadMenu();
}

// Read after every component has had the frame, so the next frame knows
// whether Escape was the keyboard's "put the block back".
void BackToMenuKey::OnAfterUpdate() {
  const auto* keyboard = Engine::Object::FindObjectOfType<KeyboardPlay>();
  mBlockWasPicked = keyboard && keyboard->mPicked;
}
