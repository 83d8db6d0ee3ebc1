/*
 * Drives one shared dialog that offers a rewarded video. Show stores the two actions and picks the
 * layout for the type, the watch button asks AdManager for the video, and the award or the close
 * button hides the dialog and runs the matching action.
 */
#include "rewards/WatchAdDialog.h"

#include "engine/core/Object.h"
#include "rewards/AdManager.h"
#include "services/sound/SoundMgr.h"

WatchAdDialog* WatchAdDialog::mInstance = nullptr;

void WatchAdDialog::OnCreated() {
  if (m_CanvasUI) m_CanvasUI->Hide();
  mInstance = this;
}

void WatchAdDialog::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void WatchAdDialog::Show(EType type, std::function<void()> finishAction, std::function<void()> cancelAction) {
  // Without a dialog, neither action is stored or run.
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
  // The callback tests this reference first, since the dialog may be destroyed while the video
  // plays.
  auto self = GetRef();
  // With an empty cancel action, an unfinished video leaves the dialog open; false keeps the video
  // out of the daily count.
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
