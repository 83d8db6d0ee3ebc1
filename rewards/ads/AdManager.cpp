/*
 * Keeps one network slot each for banners, rewarded videos and interstitials, and lets static
 * calls reach them through mInstance. What a network reports is posted to a queue that OnUpdate
 * drains, so the callers' actions run there and not inside the network's callback. OnStart loads
 * the daily count, its date and the off switch from CryptoPrefs; UpdateShowCount and SetAdOff
 * write them back.
 */
#include "rewards/ads/AdManager.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "engine/core/Object.h"
#include "rewards/ads/DemoAdMgr.h"
#include "rewards/ads/IAdMgr.h"

AdManager* AdManager::mInstance = nullptr;
std::function<std::tm()> AdManager::sLocalNow;
bool AdManager::sUseDemoAds = AdManager::DemoAdsFromEnvironment();

namespace {

// Compares the calendar date only, so a new day begins at local midnight and not 24 hours after
// the last video.
bool SameDay(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

}  // namespace

bool AdManager::DemoAdsFromEnvironment() {
  const char* setting = std::getenv("SHUNT_ADS");
  return setting && std::string_view(setting) == "demo";
}

std::tm AdManager::LocalNow() {
  if (sLocalNow) return sLocalNow();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Each step shifts by two decimal digits and adds the next field: 5 March 2024, 14:07:09 has
// tm_year 124 and tm_mon 2, giving 2024, then 202403, 20240305 and at last 20240305140709.
// Fourteen digits need the 64-bit type.
int64_t AdManager::EncodeDate(const std::tm& date) {
  return ((((static_cast<int64_t>(date.tm_year + 1900) * 100 + date.tm_mon + 1) * 100 + date.tm_mday) * 100 +
           date.tm_hour) *
              100 +
          date.tm_min) *
             100 +
         date.tm_sec;
}

// Takes the digits off again in pairs: for 20240305140709 the second is 09, the minute 07, and
// dividing by 100000000 leaves 202403, whose last pair 03 becomes tm_mon 2. The weekday, day of
// the year and daylight saving fields stay 0.
std::tm AdManager::DecodeDate(int64_t value) {
  std::tm date{};
  // A preference that was never written is read as 0 and ends here.
  if (value <= 0) {
    date.tm_year = 100;
    date.tm_mday = 1;
    return date;
  }
  date.tm_sec = static_cast<int>(value % 100);
  date.tm_min = static_cast<int>(value / 100 % 100);
  date.tm_hour = static_cast<int>(value / 10000 % 100);
  date.tm_mday = static_cast<int>(value / 1000000 % 100);
  date.tm_mon = static_cast<int>(value / 100000000 % 100) - 1;
  date.tm_year = static_cast<int>(value / 10000000000) - 1900;
  return date;
}

void AdManager::CreateInstance() {
  // mInstance is set only in OnShown, so a manager that exists but has not been shown must be
  // searched for.
  if (mInstance || Engine::Object::FindObjectOfType<AdManager>()) return;
  Engine::Object* object = Engine::Object::Create("AdManager");
  object->KeepAlive();
  object->AddComponent<AdManager>();
}

void AdManager::OnCreated() {
  if (sUseDemoAds) {
    auto demo = std::make_shared<DemoAdMgr>();
    demo->InitAd();
    // One demo object fills all three slots, so they share its state.
    mCurBannerAdMgr = mCurAwardedAdMgr = mCurInterstitialMgr = demo;
  }
}

void AdManager::OnShown() { mInstance = this; }

void AdManager::OnHidden() {
  // Clears the pointer only if it is still this manager's, so hiding an older one does not cut off
  // a newer one.
  if (mInstance == this) mInstance = nullptr;
}

void AdManager::OnStart() {
  mAwardedAdShowCountToday = CryptoPrefs::GetInt(PrefsKeys::kAwardedAdShowCountToday, 0);
  mLastShowAwardedAdDate = DecodeDate(CryptoPrefs::GetLong(PrefsKeys::kLastShowAwardedAdDate, 0));
  mAdIsOff = CryptoPrefs::GetBool(PrefsKeys::kAdIsOff, false);
}

void AdManager::OnUpdate() {
  // Repeats as long as a pass ran something, so what an action posts is run in the same frame.
  while (mActionsWillRunInMainThread->RunPending() > 0) {
  }
}

void AdManager::RunInMainThread(std::function<void()> action) { mActionsWillRunInMainThread->Post(std::move(action)); }

bool AdManager::IsAwardedAdValid() {
  return mInstance && mInstance->mCurAwardedAdMgr && mInstance->mCurAwardedAdMgr->IsAwardedAdValid();
}

void AdManager::ShowAwardedAd(std::function<void()> finishAction, std::function<void()> cancelAction,
                              bool updateShowAdCount) {
  if (!mInstance || !mInstance->mCurAwardedAdMgr) return;
  // Held weakly by the callbacks: a report that arrives after the queue is gone is dropped.
  std::weak_ptr<Engine::MainThreadQueue> queue = mInstance->mActionsWillRunInMainThread;
  mInstance->mCurAwardedAdMgr->ShowAwardedAd(
      [queue, finishAction, updateShowAdCount] {
        auto live = queue.lock();
        if (!live) return;
        live->Post([finishAction, updateShowAdCount] {
          if (finishAction) finishAction();
          // Counted after the award has run. mInstance is looked up again because the manager may
          // have changed or gone since the video was asked for.
          if (updateShowAdCount && mInstance) mInstance->UpdateShowCount();
        });
      },
      [queue, cancelAction] {
        if (auto live = queue.lock(); live && cancelAction) live->Post(cancelAction);
      });
}

void AdManager::UpdateShowCount() {
  const std::tm now = LocalNow();
  // The old date must be compared before it is overwritten below. With 4 videos counted today the
  // result is 5; if the last one was yesterday it is 1, whatever the old count.
  mAwardedAdShowCountToday = SameDay(mLastShowAwardedAdDate, now) ? mAwardedAdShowCountToday + 1 : 1;
  mLastShowAwardedAdDate = now;
  CryptoPrefs::SetInt(PrefsKeys::kAwardedAdShowCountToday, mAwardedAdShowCountToday);
  CryptoPrefs::SetLong(PrefsKeys::kLastShowAwardedAdDate, EncodeDate(now));
  CryptoPrefs::Save();
}

bool AdManager::CanShowAwardedAdToday() {
  if (!mInstance) return false;
  // The stored count is not reset at midnight, so it means something only if its date is today.
  // ShowAwardedAd does not check the limit, so callers that want it kept ask here first.
  if (!SameDay(mInstance->mLastShowAwardedAdDate, LocalNow())) return true;
  return mInstance->mAwardedAdShowCountToday < kMaxAwardedAdsPerDay;
}

int AdManager::GetShowAwardedAdLeftCount() {
  if (!mInstance) return 0;
  if (!SameDay(mInstance->mLastShowAwardedAdDate, LocalNow())) return kMaxAwardedAdsPerDay;
  // With 28 counted today, 2 are left. Counting can pass the limit, and max then keeps the answer
  // at 0.
  return std::max(0, kMaxAwardedAdsPerDay - mInstance->mAwardedAdShowCountToday);
}

void AdManager::ShowBanner() {
  if (mInstance && mInstance->mCurBannerAdMgr && !mInstance->mAdIsOff) mInstance->mCurBannerAdMgr->ShowBanner();
}

void AdManager::CloseBanner() {
  // Does not look at mAdIsOff, because SetAdOff sets that flag before it closes the banner through
  // this call.
  if (mInstance && mInstance->mCurBannerAdMgr) mInstance->mCurBannerAdMgr->CloseBanner();
}

void AdManager::ShowInterstitial(std::function<void()> onCloseAction) {
  // When nothing can be shown, onCloseAction is not run either, so a caller must not depend on it
  // to continue.
  if (!mInstance || !mInstance->mCurInterstitialMgr || mInstance->mAdIsOff) return;
  std::weak_ptr<Engine::MainThreadQueue> queue = mInstance->mActionsWillRunInMainThread;
  mInstance->mCurInterstitialMgr->ShowInterstitial([queue, onCloseAction] {
    if (auto live = queue.lock(); live && onCloseAction) live->Post(onCloseAction);
  });
}

void AdManager::CloseInterstitial() {
  if (mInstance && mInstance->mCurInterstitialMgr) mInstance->mCurInterstitialMgr->CloseInterstitial();
}

void AdManager::SetAdOff() {
  // A purchase that turns advertising off is kept even while no manager runs.
  CryptoPrefs::SetBool(PrefsKeys::kAdIsOff, true);
  if (!mInstance) {
    CryptoPrefs::Save();
    return;
  }
  mInstance->mAdIsOff = true;
  CryptoPrefs::Save();
  CloseBanner();
  CloseInterstitial();
}
