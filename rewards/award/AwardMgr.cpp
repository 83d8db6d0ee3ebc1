/*
 * Runs the daily award screen, which either gives today's award or only displays the row. OnStart
 * picks the mode from mReturnFromMenu. In award mode the date and day number are stored at once,
 * while a routine waits for the claim button to set mStarClaimAnim before it adds the hint items,
 * animates the check mark and loads the menu. The stored number counts the days given in the
 * current run, so it is also the list index of the next day.
 */
#include "rewards/award/AwardMgr.h"

#include <algorithm>
#include <string>

#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "data/tables/StringMgr.h"
#include "engine/platform/DeviceClock.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tween.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/award/AwardDayIcon.h"
#include "services/tips/GameTipMgr.h"
#include "services/progress/GlobalData.h"

bool AwardMgr::mReturnFromMenu = false;

void AwardMgr::OnCreated() {
  if (m_ClamAwardButton) mClicks.push_back(m_ClamAwardButton->onClick.Connect([this] { OnClaimBtn(); }));
  if (m_CloseBtn) mClicks.push_back(m_CloseBtn->onClick.Connect([this] { OnCloseBtn(); }));
}

void AwardMgr::OnStart() {
  if (m_AwardDialog) m_AwardDialog->Hide();
  // With 7 icons, a stored 3 stays 3 and the next award is day 4, while a stored 7 becomes 0 and
  // the next award is day 1.
  const int storedDayNumber = CryptoPrefs::GetInt(PrefsKeys::kLastAwardDayNumber, 0);
  const int iconCount = static_cast<int>(m_AwardDayIconList.size());
  // After its last day the run starts over.
  const int dayNumber = storedDayNumber >= iconCount ? 0 : storedDayNumber;

  if (mReturnFromMenu) {
    RunViewMode(storedDayNumber, dayNumber);
  } else if (!RunAwardMode(dayNumber)) {
    // The menu is already being loaded, so no tip is added.
    return;
  }
  GameTipMgr::AddTextIconTip(StringMgr::Get("每日奖励提示标题"), StringMgr::Get("每日奖励提示内容"), "panda");
}

// The player opened the award from the menu: the row as it stands, nothing
// to claim.
void AwardMgr::RunViewMode(int storedDayNumber, int dayNumber) {
  if (m_AwardDialog) m_AwardDialog->Show();
  if (m_CloseBtn) m_CloseBtn->GetObject()->Show();
  if (m_ClamAwardButton) m_ClamAwardButton->SetInteractable(false);
  const int iconCount = static_cast<int>(m_AwardDayIconList.size());
  if (dayNumber == 0 && storedDayNumber >= iconCount && iconCount > 0) {
    // Today the last day of a run was given, and the stored number reads as
    // a new run that has no day given yet: show the finished run instead,
    // every day checked.
    LoadDayIcons(iconCount);
    ShowAwardOf(iconCount - 1);
    return;
  }
  // With 3 stored, days 1 and 2 are checked, day 3 gets the green background and its amount is
  // shown. With 0 stored, the index -1 leaves the amount empty.
  LoadDayIcons(std::max(0, dayNumber - 1));
  ShowAwardOf(dayNumber - 1);
}

bool AwardMgr::RunAwardMode(int dayNumber) {
  // Set even if today's award was already given, so the next visit to this screen opens in view
  // mode.
  mReturnFromMenu = true;
  if (m_CloseBtn) m_CloseBtn->GetObject()->Hide();
  // With no date stored, 1 January 2000 is used; the gap to today is then far over one day, so the
  // run starts at its first day.
  const Engine::LocalDateTime last{CryptoPrefs::GetInt(PrefsKeys::kLastAwardYear, 2000),
                                   CryptoPrefs::GetInt(PrefsKeys::kLastAwardMonth, 1),
                                   CryptoPrefs::GetInt(PrefsKeys::kLastAwardDay, 1)};
  const Engine::LocalDateTime now = Engine::DeviceClock::LocalNow();
  if (now.SameDay(last)) {
    Engine::SceneManager::LoadScene("Menu");
    return false;
  }
  if (m_AwardDialog) m_AwardDialog->Show();
  // Only a missed calendar day breaks the run; a clock set back to before
  // the last award counts as a new day without a gap.
  if (now.DayNumber() - last.DayNumber() >= 2) dayNumber = 0;

  // After a last award on day 100, day 101 gets here with the run kept and day 102 with dayNumber
  // 0.
  LoadDayIcons(dayNumber);
  ShowAwardOf(dayNumber);
  const int iconCount = static_cast<int>(m_AwardDayIconList.size());
  const int award = dayNumber < iconCount ? m_AwardDayIconList[dayNumber]->m_AwardCount : 0;
  // dayNumber is a list index here and the routine takes a day counted from 1, hence the added 1.
  // The amount is captured by value now and credited only after the claim.
  StartRoutine(AddItemProcess(dayNumber + 1, [award] { GlobalData::AddTipItem(award, GlobalData::EItemSource::DailyAward); }));
  if (m_ClamAwardButton) m_ClamAwardButton->SetInteractable(true);

  // The day counts as given from now on, before the player claims it.
  CryptoPrefs::SetInt(PrefsKeys::kLastAwardYear, now.year);
  CryptoPrefs::SetInt(PrefsKeys::kLastAwardMonth, now.month);
  CryptoPrefs::SetInt(PrefsKeys::kLastAwardDay, now.day);
  CryptoPrefs::SetInt(PrefsKeys::kLastAwardDayNumber, dayNumber + 1);
  CryptoPrefs::Save();
  return true;
}

void AwardMgr::ShowAwardOf(int iconIndex) {
  if (!m_AwardCount) return;
  const int iconCount = static_cast<int>(m_AwardDayIconList.size());
  m_AwardCount->mText =
      iconIndex >= 0 && iconIndex < iconCount ? "+" + std::to_string(m_AwardDayIconList[iconIndex]->m_AwardCount) : "";
}

void AwardMgr::OnClaimBtn() {
  if (m_ClamAwardButton) m_ClamAwardButton->SetInteractable(false);
  // Only raises the flag; AddItemProcess polls it every 0.1 seconds and does the rest.
  mStarClaimAnim = true;
}

void AwardMgr::OnCloseBtn() { Engine::SceneManager::LoadScene("Menu"); }

void AwardMgr::OnUpdate() {
  // Escape works only while the close button is visible, so it does nothing in award mode, which
  // hides that button.
  if (m_CloseBtn && m_CloseBtn->GetObject()->IsShownInHierarchy() && Engine::Input::Current().IsKeyDown("Escape")) {
    OnCloseBtn();
  }
}

void AwardMgr::LoadDayIcons(int lastDayNumber) {
  for (AwardDayIcon* icon : m_AwardDayIconList) {
    // With days numbered from 1, a lastDayNumber of 2 checks days 1 and 2 and makes day 3 green.
    // Passing the icon count checks them all and leaves none green.
    const bool given = lastDayNumber >= icon->m_Day;
    if (icon->m_CheckMark) icon->m_CheckMark->SetShown(given);
    if (icon->m_DayIconBg) {
      const bool next = !given && icon->m_Day == lastDayNumber + 1;
      icon->m_DayIconBg->mSprite = next ? icon->m_GreenDayIconSprite : icon->m_NormalDayIconSprite;
    }
  }
}

Engine::Routine AwardMgr::AddItemProcess(int dayNumber, std::function<void()> addItemAction) {
  while (!mStarClaimAnim) co_await Engine::WaitForSeconds(0.1);
  if (dayNumber < 1 || dayNumber > static_cast<int>(m_AwardDayIconList.size())) co_return;
  Engine::Object* checkMark = m_AwardDayIconList[dayNumber - 1]->m_CheckMark;
  if (checkMark) {
    checkMark->Show();
    ScaleCheckMark(checkMark, 1.5f);
  }
  if (addItemAction) addItemAction();
  // The mark is sent back to normal size 0.25 seconds after it began to grow, and the menu loads
  // 2.5 seconds after that, so the player sees the result for 2.75 seconds.
  co_await Engine::WaitForSeconds(0.25);
  if (checkMark) ScaleCheckMark(checkMark, 1.0f);
  co_await Engine::WaitForSeconds(2.5);
  Engine::SceneManager::LoadScene("Menu");
}

void AwardMgr::ScaleCheckMark(Engine::Object* checkMark, float scale) {
  Engine::Tween::To(
      checkMark, [checkMark] { return checkMark->GetLocalScale(); },
      [checkMark](const Engine::Vector3& value) { checkMark->SetLocalScale(value); }, {scale, scale, 1}, false,
      kCheckScaleTime)
      .SetEase(Engine::Ease::OutQuad);
}
