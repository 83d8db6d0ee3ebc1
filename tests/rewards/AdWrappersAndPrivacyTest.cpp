/*
 * Checks the wrappers around single ad networks when no client is present, the one interstitial
 * manager that outlives scene changes, and the privacy objects. Each wrapper has to report the
 * lack of a client once and otherwise do nothing. The privacy tests drive their objects by a
 * native message, by closing the dialog and by button clicks, then look at what is shown, recorded
 * or opened.
 */
#include <gtest/gtest.h>

#include "data/preferences/CryptoPrefs.h"
#include "engine/log/LogCapture.h"
#include "rewards/ads/AdNetworks.h"
#include "rewards/ads/AdmobManagerInt.h"
#include "rewards/ads/AdmobvideoReward.h"
#include "rewards/ads/FacebookAdManager.h"
#include "rewards/ads/FacebookBaner.h"
#include "rewards/ads/IAdNetworkClient.h"
#include "rewards/privacy/PrivacyButton.h"
#include "rewards/privacy/PrivacyDlg.h"
#include "rewards/privacy/ShowOnlyForEuropeUser.h"
#include "rewards/ads/StartappAds.h"
#include "rewards/ads/VideoAdsFull.h"
#include "tests/rewards/AdFixture.h"

using namespace Engine;

namespace {

class AdWrappersTest : public AdFixture {};

}  // namespace

TEST_F(AdWrappersTest, WithoutANetworkClientEachWrapperSaysSoOnceAndDoesNothing) {
  // The record of what was already logged outlives a single test, so it is cleared first;
  // otherwise an earlier test could have used up a message. The capture starts before Launch to
  // catch messages from start-up too.
  AdNetworkClients::ResetLogged();
  LogCapture log;
  Launch();
  game.LoadScene("Game");
  game.RunFrames(1);
  AdNetworks::AddBanners();
  game.RunFrames(2);
  ASSERT_NE(FacebookAdManager::mInstance, nullptr) << "kept with the long-lived services";
  Object* overlay = FacebookAdManager::mInstance->GetObject()->GetChild(0);
  ASSERT_NE(overlay, nullptr);
  auto* startapp = Object::FindObjectOfType<StartappAds>();
  ASSERT_NE(startapp, nullptr);
  // Three rounds of requests, yet each wrapper's message may appear just once in the count below.
  for (int i = 0; i < 3; ++i) {
    FacebookAdManager::ShowInterstitial();
    AdmobManagerInt::ShowAd();
    AdmobvideoReward::ShowRewardAdd();
    startapp->IntAds();
    VideoAdsFull::ShowAd();
    game.RunFrames(1);
  }
  EXPECT_FALSE(overlay->IsShownSelf()) << "no waiting overlay without a request";
  for (const char* wrapper :
       {"FacebookAdManager", "FacebookBaner", "AdmobManagerInt", "AdmobvideoReward", "StartappAds", "VideoAdsFull"}) {
    EXPECT_EQ(log.Count(std::string(wrapper) + ": no advertising network client in this build"), 1u) << wrapper;
  }
  for (const auto& entry : log.Entries()) {
    // Other entries may be in the log, so the level is checked for these messages alone.
    if (entry.text.find("no advertising network client") != std::string::npos) {
      EXPECT_EQ(entry.level, LogLevel::Info);
    }
  }
}

TEST_F(AdWrappersTest, OnlyOneInterstitialManagerLivesAcrossScenes) {
  Launch();
  FacebookAdManager* first = FacebookAdManager::mInstance;
  ASSERT_NE(first, nullptr);
  game.LoadScene("Game");
  game.RunFrames(1);
  // The second manager is added after a scene change, so the first must have survived the change
  // to win.
  Object::Create("Second")->AddComponent<FacebookAdManager>();
  game.RunFrames(2);
  EXPECT_EQ(FacebookAdManager::mInstance, first);
  EXPECT_EQ(Object::Find("Second"), nullptr) << "the second destroys itself";
}

TEST_F(AdWrappersTest, EuropeanObjectsFollowTheNativeMessage) {
  Launch();
  Object* notice = Object::Create("Notice");
  Object* other = Object::Create("Other");
  Object::Create("Europe")->AddComponent<ShowOnlyForEuropeUser>()->m_Objects = {notice, other};
  game.RunFrames(1);
  // The text after "&&" decides: "true" and "yes" show the objects, while other words and an empty
  // answer hide them. Shown and hidden alternate, so from the second case on each message has to
  // change the state.
  const struct {
    const char* message;
    bool shown;
  } cases[] = {{"IsInEurope&&no", false},
               {"IsInEurope&&true", true},
               {"IsInEurope&&maybe", false},
               {"IsInEurope&&yes", true},
               {"IsInEurope&&", false}};
  for (const auto& c : cases) {
    // The objects are checked without running a frame, so the event must take effect before this
    // call returns.
    EventMgr::mInstance->FireEventFromMessage(c.message);
    EXPECT_EQ(notice->IsShownSelf(), c.shown) << c.message;
    EXPECT_EQ(other->IsShownSelf(), c.shown) << c.message;
  }
}

TEST_F(AdWrappersTest, ClosingThePrivacyNoticeRecordsItAndThePolicyLinkOpensInTheBrowser) {
  Launch();
  EXPECT_FALSE(PrivacyDlg::AlreadyShowed());
  PrivacyDlg* dialog = PrivacyDlg::CreateDialog(Object::Create("Canvas"));
  dialog->GetObject()->Show();
  // Closing both hides the dialog and records it as shown.
  dialog->Close();
  EXPECT_FALSE(dialog->GetObject()->IsShownSelf());
  EXPECT_TRUE(PrivacyDlg::AlreadyShowed());

  LogCapture log;
  auto* button = Object::Create("Policy")->AddComponent<PrivacyButton>();
  // With no address set, the click logs a message and opens nothing; the list at the end, with its
  // single entry, confirms that.
  button->OnClick();
  EXPECT_TRUE(log.Contains("PrivacyButton: the privacy policy has no address"));
  button->m_PrivacyUrl = "https://example.org/privacy";
  button->OnClick();
  EXPECT_EQ(catalogue.Platform().OpenedURLs(), std::vector<std::string>{"https://example.org/privacy"});
}
