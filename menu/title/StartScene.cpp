/*
 * Builds the start scene in code, along with the services that outlive it. Build paints the
 * pictures first, since the sprite lookups further down need them, then adds the camera, the
 * services, the logo screen and the two components that run it. CreateServices also works alone
 * and does nothing once the global object exists. AddBlackout hangs the transition's canvas under
 * that object so that it lasts across scenes.
 */
#include "menu/title/StartScene.h"

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "menu/title/LogoPlayer.h"
#include "menu/title/MenuArt.h"
#include "menu/previews/PreviewCreator.h"
#include "menu/title/ScreenSwitchBlackout.h"
#include "menu/title/StartMgr.h"

using namespace Engine;

namespace {

void AddBlackout(Object* global) {
  Canvas* canvas = UiFactory::CreateCanvas("ScreenSwitchBlackout", 1000);
  canvas->GetObject()->SetParent(global, false);
  auto* blackout = canvas->GetObject()->AddComponent<ScreenSwitchBlackout>();
  Image* mask = UiFactory::CreateImage(canvas->GetObject(), "BlackMask", nullptr, {0.5f, 0.5f}, {}, {});
  mask->GetRectTransform()->Stretch();
  // The mask covers the screen even while transparent, so it must let pointer input through.
  mask->mRaycastTarget = false;
  mask->mColor = Color{1, 1, 1, 0};
  blackout->m_BlackMask = mask;
}

}  // namespace

void StartScene::CreateServices(const std::vector<GlobalObjs::Installer>& installers) {
  // With the services already present, the installers passed in go unused.
  if (GlobalObjs::Find()) return;
  Object* global = GlobalObjs::Create(installers);
  auto* previews = global->AddComponent<PreviewCreator>();
  previews->m_PreviewBlockTextures = PreviewCreator::GameBlockPictures();
  AddBlackout(global);
}

void StartScene::Build(const std::vector<GlobalObjs::Installer>& installers) {
  auto& sprites = SpriteLibrary::Shared();
  MenuArt::PaintAll(sprites);
  Object* cameraObject = Object::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->mBackgroundColor = Color::FromBytes(0x1C, 0x14, 0x2A);

  // A later visit to "Start" (none is made by the game itself) finds the
  // services already there.
  CreateServices(installers);

  Canvas* canvas = UiFactory::CreateCanvas("Canvas");
  Object* root = canvas->GetObject();
  Image* background = UiFactory::CreateImage(root, "Background", sprites.Find("Sprites/UI/Background"), {0.5f, 0.5f}, {}, {});
  background->GetRectTransform()->Stretch();
  auto logoSprite = sprites.Find("Menu/Logo");
  // 440 by 360 is the size PaintLogo draws, so the logo keeps its proportions.
  Image* logo = UiFactory::CreateImage(root, "Logo", logoSprite, {0.5f, 0.5f}, {0, 40}, {440, 360});
  logo->mRaycastTarget = false;

  // The player has to exist when StartMgr starts, as Play does nothing without one.
  auto* player = Object::Create("LogoPlayer")->AddComponent<LogoPlayer>();
  player->m_LogoList = {logo};
  player->m_TimeOfEachLogo = 2;
  Object::Create("StartMgr")->AddComponent<StartMgr>();
}
