/*
 * Builds the privacy notice in code and records in the preferences that it was closed.
 * CreateDialog lays a panel with its buttons over a dimming layer and returns the component with
 * the dialog still hidden. The close button runs Close, which sets the flag AlreadyShowed reads.
 * CreateDialog does not look at that flag, so whether to show the notice is up to the caller.
 */
#include "rewards/privacy/PrivacyDlg.h"

#include <string>

#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/AdSettings.h"
#include "rewards/privacy/PrivacyButton.h"
#include "services/scene/controls/ClickAction.h"

using Engine::UiFactory;

bool PrivacyDlg::AlreadyShowed() { return CryptoPrefs::GetBool(PrefsKeys::kShowedPrivacy, false); }

void PrivacyDlg::Close() {
  GetObject()->Hide();
  CryptoPrefs::SetBool(PrefsKeys::kShowedPrivacy, true);
}

PrivacyDlg* PrivacyDlg::CreateDialog(Engine::Object* canvas) {
  auto& sprites = Engine::SpriteLibrary::Shared();
  const Engine::Vector2 centre{0.5f, 0.5f};
  Engine::Image* shade =
      UiFactory::CreateImage(canvas, "PrivacyDlg", sprites.Find("Sprites/UI/White"), centre, {}, {640, 960});
  shade->GetRectTransform()->Stretch();
  shade->mColor = {0, 0, 0, 0.6f};
  // The dimming layer is the root of the dialog, so hiding it takes the panel and buttons with it.
  Engine::Object* dialog = shade->GetObject();
  Engine::Image* panel =
      UiFactory::CreateImage(dialog, "Panel", sprites.Find("Sprites/UI/Panel"), centre, {0, 0}, {560, 520}, true);
  Engine::Object* p = panel->GetObject();
  Engine::Text* title =
      UiFactory::CreateText(p, "Title", StringMgr::Get("隐私标题"), 40, {0.5f, 1}, {0, -56}, {480, 60});
  title->mColor = Engine::Color::FromBytes(0x4A, 0x2E, 0x6B);
  Engine::Text* text = UiFactory::CreateText(p, "Text", StringMgr::Get("隐私内容"), 26, centre, {0, 30}, {480, 240});
  text->mColor = Engine::Color::FromBytes(0x3A, 0x30, 0x48);
  auto* dlg = dialog->AddComponent<PrivacyDlg>();
  const std::string url = AdSettings::kPrivacyPolicyUrl;
  // Without an address no link is made, so no PrivacyButton is left with nothing to open.
  if (!url.empty()) {
    Engine::Button* link = UiFactory::CreateButton(p, "PolicyBtn", sprites.Find("Sprites/UI/ButtonBlue"),
                                                   StringMgr::Get("隐私政策按钮"), {0.5f, 0}, {-130, 70}, {230, 72});
    link->GetObject()->AddComponent<PrivacyButton>()->m_PrivacyUrl = url;
  }
  // Alone, the button sits in the middle; beside the link it moves to 130 against the link's -130,
  // which leaves 30 between two buttons 230 wide.
  Engine::Button* close =
      UiFactory::CreateButton(p, "CloseBtn", sprites.Find("Sprites/UI/Button"), StringMgr::Get("关闭按钮"), {0.5f, 0},
                              {url.empty() ? 0.0f : 130.0f, 70}, {230, 72});
  ClickAction::Bind(close, [dlg] { dlg->Close(); });
  dialog->Hide();
  return dlg;
}
