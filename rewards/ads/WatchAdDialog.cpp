/*
 * Offers a rewarded video and reports the player's choice through two caller actions. Show stores
 * them in the current instance and opens the canvas; the watch button hands over to AdManager,
 * whose success leads to OnWatchAdAward and the finish action, while the close button runs the
 * cancel action. CreateDialog builds the dialog in code and wires its buttons.
 */
#include "rewards/ads/WatchAdDialog.h"

#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/ads/AdManager.h"
#include "rewards/common/RewardArt.h"
#include "services/scene/controls/ClickAction.h"
#include "services/sound/SoundMgr.h"

WatchAdDialog* WatchAdDialog::mInstance = nullptr;

void WatchAdDialog::OnCreated() {
  if (m_CanvasUI) m_CanvasUI->Hide();
  // The newest dialog becomes the one Show uses. An older one destroyed later leaves the pointer
  // alone, because OnDestroyed clears it only if it is its own.
  mInstance = this;
}

void WatchAdDialog::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void WatchAdDialog::Show(EType type, std::function<void()> finishAction, std::function<void()> cancelAction) {
  // Without a dialog neither action is called.
  if (!mInstance) return;
  mInstance->mType = type;
  mInstance->mWatchAdFinishAction = std::move(finishAction);
  mInstance->mWatchAdCancelAction = std::move(cancelAction);
  if (mInstance->m_CanvasUI) mInstance->m_CanvasUI->Show();
  if (mInstance->m_WatchAdBonusUI) mInstance->m_WatchAdBonusUI->SetShown(type == EType::Bonus);
  if (mInstance->m_WatchAdContinueUI) mInstance->m_WatchAdContinueUI->SetShown(type == EType::Continue);
}

void WatchAdDialog::OnWatchAdBtn() {
  SoundMgr::PlaySoundEffect("ButtonClick", 1.0f);
  auto self = GetRef();
  // The empty failure action leaves the dialog open, so the player can try again or close it; only
  // closing runs the cancel action.
  AdManager::ShowAwardedAd(
      [self, this] {
        if (self) OnWatchAdAward();
      },
      {}, false);
}

void WatchAdDialog::OnWatchAdAward() {
  if (m_CanvasUI) m_CanvasUI->Hide();
  if (mWatchAdFinishAction) mWatchAdFinishAction();
}

void WatchAdDialog::OnCloseBtn() {
  if (m_CanvasUI) m_CanvasUI->Hide();
  SoundMgr::PlaySoundEffect("ButtonClick", 1.0f);
  if (mWatchAdCancelAction) mWatchAdCancelAction();
}

WatchAdDialog* WatchAdDialog::CreateDialog() {
  using Engine::UiFactory;
  WatchAdDialog* dialog = nullptr;
  Engine::World::Current()->Construct([&] {
    auto& sprites = Engine::SpriteLibrary::Shared();
    const Engine::Vector2 centre{0.5f, 0.5f};
    Engine::Object* root = UiFactory::CreateCanvas("WatchAdDialog", 800)->GetObject();
    root->KeepAlive();
    Engine::Image* shade =
        UiFactory::CreateImage(root, "CanvasUI", sprites.Find("Sprites/UI/White"), centre, {}, {640, 960});
    shade->GetRectTransform()->Stretch(-40);
    shade->mColor = {0.06f, 0.03f, 0.1f, 0.6f};
    // The component sits on the root, but only this child is shown and hidden, so hiding the
    // dialog leaves the component's own object shown.
    Engine::Object* ui = shade->GetObject();
    Engine::Object* panel =
        UiFactory::CreateImage(ui, "Panel", sprites.Find("Sprites/UI/Panel"), centre, {0, 20}, {500, 460}, true)
            ->GetObject();
    UiFactory::CreateImage(panel, "Video", RewardArt::Find("Video"), centre, {0, 110}, {120, 120})->mRaycastTarget =
        false;
    const Engine::Color ink = Engine::Color::FromBytes(0x3A, 0x30, 0x48);
    Engine::Text* bonus =
        UiFactory::CreateText(panel, "Bonus", StringMgr::Get("视频奖励内容"), 30, centre, {0, 0}, {420, 90});
    bonus->mColor = ink;
    // Lies in the same place as the bonus text, since Show makes just one of the two visible.
    Engine::Text* goOn =
        UiFactory::CreateText(panel, "Continue", StringMgr::Get("视频继续内容"), 30, centre, {0, 0}, {420, 90});
    goOn->mColor = ink;
    Engine::Button* watch = UiFactory::CreateButton(panel, "WatchAdBtn", sprites.Find("Sprites/UI/ButtonBlue"),
                                                    StringMgr::Get("观看按钮"), centre, {-110, -140}, {200, 76});
    // Both buttons are 200 wide, centred at -110 and 110, which leaves 20 between them and 40 to
    // each side of the 500 wide panel.
    Engine::Button* close = UiFactory::CreateButton(panel, "CloseBtn", sprites.Find("Sprites/UI/Button"),
                                                    StringMgr::Get("关闭按钮"), centre, {110, -140}, {200, 76});
    dialog = root->AddComponent<WatchAdDialog>();
    // OnCreated hides the canvas only if m_CanvasUI is already set, so this has to be filled in
    // before OnCreated runs.
    dialog->m_CanvasUI = ui;
    dialog->m_WatchAdBonusUI = bonus->GetObject();
    dialog->m_WatchAdContinueUI = goOn->GetObject();
    ClickAction::Bind(watch, [dialog] { dialog->OnWatchAdBtn(); });
    ClickAction::Bind(close, [dialog] { dialog->OnCloseBtn(); });
  });
  return dialog;
}
