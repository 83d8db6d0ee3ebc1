#include <gtest/gtest.h>

#include "data/preferences/CryptoPrefs.h"
#include "engine/log/LogCapture.h"
#include "rewards/AdmobManagerInt.h"
#include "rewards/AdmobvideoReward.h"
#include "rewards/FacebookAdManager.h"
#include "rewards/FacebookBaner.h"
#include "rewards/IAdNetworkClient.h"
#include "rewards/PrivacyButton.h"
#include "rewards/PrivacyDlg.h"
#include "rewards/ShowOnlyForEuropeUser.h"
#include "rewards/StartappAds.h"
#include "rewards/VideoAdsFull.h"
#include "tests/rewards/AdFixture.h"

using namespace Engine;

namespace {

class AdWrappersTest : public AdFixture {};

}  // namespace

TEST_F(AdWrappersTest, WithoutANetworkClientEachWrapperSaysSoOnceAndDoesNothing) {
  AdNetworkClients::ResetLogged();
  LogCapture log;
  Launch();
  Object* overlay = nullptr;
  game.LoadScene("Game");
  game.RunFrames(1);
  Object* facebook = Object::Create("FacebookAdManager");
  overlay = Object::Create("Waiting", facebook);
  facebook->AddComponent<FacebookAdManager>();
  Object* ads = Object::Create("Ads");
  ads->AddComponent<FacebookBaner>();
  ads->AddComponent<AdmobManagerInt>();
  ads->AddComponent<AdmobvideoReward>();
  auto* startapp = ads->AddComponent<StartappAds>();
  ads->AddComponent<VideoAdsFull>();
  game.RunFrames(2);
  for (int i = 0; i < 3; ++i) {
    FacebookAdManager::ShowInterstitial();
    AdmobManagerInt::ShowAd();
    AdmobvideoReward::ShowRewardAdd();
    startapp->IntAds();
    VideoAdsFull::ShowAd();
    game.RunFrames(1);
  }
  EXPECT_FALSE(overlay->IsShownSelf()) << "no overlay without a request";
  for (const char* wrapper :
       {"FacebookAdManager", "FacebookBaner", "AdmobManagerInt", "AdmobvideoReward", "StartappAds", "VideoAdsFull"}) {
    EXPECT_EQ(log.Count(std::string(wrapper) + ": no advertising network client in this build"), 1u) << wrapper;
  }
  for (const auto& entry : log.Entries()) {
    if (entry.text.find("no advertising network client") != std::string::npos) {
      EXPECT_EQ(entry.level, LogLevel::Info);
    }
  }
}

TEST_F(AdWrappersTest, OnlyOneInterstitialManagerLivesAcrossScenes) {
  Launch();
  Object::Create("First")->AddComponent<FacebookAdManager>();
  game.RunFrames(1);
  FacebookAdManager* first = FacebookAdManager::mInstance;
  game.LoadScene("Game");
  game.RunFrames(1);
  Object::Create("Second")->AddComponent<FacebookAdManager>();
  game.RunFrames(2);
  EXPECT_EQ(FacebookAdManager::mInstance, first);
  EXPECT_EQ(Object::Find("Second"), nullptr) << "the second destroys itself";
  EXPECT_NE(Object::Find("First"), nullptr) << "kept across the scene load";
}

TEST_F(AdWrappersTest, EuropeanObjectsFollowTheNativeMessage) {
  Launch();
  Object* notice = Object::Create("Notice");
  Object* other = Object::Create("Other");
  Object::Create("Europe")->AddComponent<ShowOnlyForEuropeUser>()->m_Objects = {notice, other};
  game.RunFrames(1);
  const struct {
    const char* message;
    bool shown;
  } cases[] = {{"IsInEurope&&no", false},
               {"IsInEurope&&true", true},
               {"IsInEurope&&maybe", false},
               {"IsInEurope&&yes", true},
               {"IsInEurope&&", false}};
  for (const auto& c : cases) {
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
  dialog->Close();
  EXPECT_FALSE(dialog->GetObject()->IsShownSelf());
  EXPECT_TRUE(PrivacyDlg::AlreadyShowed());

  LogCapture log;
  auto* button = Object::Create("Policy")->AddComponent<PrivacyButton>();
  button->OnClick();
  EXPECT_TRUE(log.Contains("PrivacyButton: the privacy policy has no address"));
  button->m_PrivacyUrl = "https://example.org/privacy";
  button->OnClick();
  EXPECT_EQ(catalogue.Platform().OpenedURLs(), std::vector<std::string>{"https://example.org/privacy"});
}
