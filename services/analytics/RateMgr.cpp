/*
 * Asks the player for a rating on the third counted menu entry. OnStart hides the prompt, loads
 * the stored answer and lets Check count the entry in a static, which outlasts the single
 * component. Yes is stored for good, while no merely closes the prompt.
 */
#include "services/analytics/RateMgr.h"

#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "data/tables/VersionInfo.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/timing/Wait.h"
#include "engine/log/Log.h"
#include "services/analytics/RatePanel.h"

int RateMgr::mMenuSceneEnterCount = 0;

void RateMgr::OnStart() {
  if (m_RateUI) m_RateUI->Hide();
  mIsRated = CryptoPrefs::GetBool(PrefsKeys::kIsRated, false);
  Check();
}

void RateMgr::Check() {
  if (mIsRated) return;
  // Equal to three, not at least three: the fourth entry and later ones pass without a prompt.
  if (++mMenuSceneEnterCount != 3) return;
  StartRoutine([this]() -> Engine::Routine {
    co_await Engine::WaitForSeconds(kShowDelay);
    if (m_RateUI) m_RateUI->Show();
  });
}

void RateMgr::OnYesBtn() {
  mIsRated = true;
  // Saved before the page is opened, so the answer stands even if opening fails.
  CryptoPrefs::SetBool(PrefsKeys::kIsRated, true);
  CryptoPrefs::Save();
  if (m_RateUI) m_RateUI->Hide();
  const std::string& page = VersionInfo::CurChannelInfo().mShareUrl;
  if (page.empty() || !Engine::Platform::Current()->OpenURL(page)) {
    Engine::Log::Warning("RateMgr: cannot open the store page '" + page + "'");
  }
}

void RateMgr::OnNoBtn() {
  if (!m_RateUI) return;
  if (auto* panel = m_RateUI->GetComponentInChildren<RatePanel>()) panel->PlayCloseAnimation(kCloseTime);
  StartRoutine([this]() -> Engine::Routine {
    // Waits as long as the closing animation runs; hiding at once would cut it off.
    co_await Engine::WaitForSeconds(kCloseTime);
    if (m_RateUI) m_RateUI->Hide();
  });
}
