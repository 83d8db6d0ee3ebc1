/*
 * Tests the gift for time spent in the game: the countdown, the button that leads to it, the
 * choice among boxes, the drawn gift and its claiming or doubling. The tests set the manager's
 * countdown directly instead of waiting three minutes, then tap objects or emit clicks and let
 * simulated time pass. Draws are fixed through NextDraws, which must come before the gift panel is
 * shown, because showing it makes the draws. After a claim the panel closes and the countdown
 * starts again at 180 seconds.
 */
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/input/AppEvents.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/gifts/OnlineTimeChooseGiftPanel.h"
#include "rewards/gifts/OnlineTimeGetGiftPanel.h"
#include "rewards/gifts/OnlineTimeMainButton.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "rewards/gifts/RewardDice.h"
#include "services/helpers/UIAdapter.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

// Launches in the constructor, so the manager and its panels exist before a test body starts. The
// destructor removes the dice override, which is static and would otherwise reach the next test.
class OnlineTimeFixture : public RewardsFixture {
 protected:
  OnlineTimeFixture() { Launch(); mgr = OnlineTimeRewardMgr::mInstance; }
  ~OnlineTimeFixture() override { RewardDice::sOverride = nullptr; }

  Engine::Object* Button() const { return mgr->m_MainButton->GetObject(); }
  Engine::Object* ChoosePanel() const { return mgr->m_ChooseGiftPanel->GetObject(); }
  Engine::Object* GiftPanel() const { return mgr->m_GetItemPanel->GetObject(); }

  // The gift's two draws: type, then count.
  void NextDraws(int type, int count) {
    // The list is shared because the lambda may be copied along with the std::function; every copy
    // must use up the same draws. Once both are gone, further draws give 50.
    auto draws = std::make_shared<std::vector<int>>(std::vector<int>{type, count});
    RewardDice::sOverride = [draws](int, int) {
      const int value = draws->empty() ? 50 : draws->front();
      if (!draws->empty()) draws->erase(draws->begin());
      return value;
    };
  }

  // From a ready countdown, through the first box, to the gift panel.
  void OpenAGift(int type, int count) {
    mgr->mNextRewardCountDownTime = 0;
    NextDraws(type, count);
    Load("Menu");
    Tap(Button());
    // The panel refreshes its boxes at intervals, so it needs this moment to unlock them before
    // the tap can count.
    RunSeconds(0.6f);
    Tap(mgr->m_ChooseGiftPanel->m_GiftboxList[0]->GetObject());
    // Waits for both halves of the change, since the gift panel appears a frame before the boxes'
    // panel goes away.
    ASSERT_TRUE(game.RunUntil([&] { return GiftPanel()->IsShownSelf() && !ChoosePanel()->IsShownSelf(); }, 120));
  }

  OnlineTimeRewardMgr* mgr = nullptr;
};

}  // namespace

TEST_F(OnlineTimeFixture, AFreshInstallCountsDownFrom180WhileTheGameRuns) {
  EXPECT_NEAR(OnlineTimeRewardMgr::NextRewardCountDownTime(), 180.0f, 0.05f);
  RunSeconds(2);
  EXPECT_NEAR(OnlineTimeRewardMgr::NextRewardCountDownTime(), 178.0f, 0.05f);
  EXPECT_NEAR(OnlineTimeRewardMgr::GetTotalOnlineTime(), 2.0, 0.05);
}

TEST_F(OnlineTimeFixture, TheCountdownSurvivesARestart) {
  mgr->mNextRewardCountDownTime = 42;
  mgr->mTotalOnlineTime = 600;
  // The change of focus is what makes the manager write its times to disk, without any call to a
  // save method here.
  Engine::AppEvents::ReportFocus(false);
  Engine::AppEvents::ReportFocus(true);
  EXPECT_EQ(OnDisk("NextRewardCountDownTime"), "42");
  EXPECT_EQ(OnDisk("TotalOnlineTime"), "600");

  // A new process reads the file; the time away does not count.
  Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(catalogue.PrefsPath()));
  // The new store is filled from the file alone, so the values checked below cannot come from the
  // old store's memory.
  Engine::PrefsStore::Shared().Load(nullptr);
  mgr->Load();
  EXPECT_FLOAT_EQ(mgr->mNextRewardCountDownTime, 42.0f);
  EXPECT_DOUBLE_EQ(mgr->mTotalOnlineTime, 600.0);
}

TEST_F(OnlineTimeFixture, TheButtonShowsEverywhereButStartAndAward) {
  EXPECT_FALSE(Button()->IsShownInHierarchy());
  // Menu comes a second time after Award, to show that the button returns and is not just hidden
  // for good.
  const std::vector<std::pair<std::string, bool>> scenes{{"Menu", true}, {"Game", true}, {"Award", false},
                                                         {"Menu", true}, {"Start", false}};
  for (const auto& [scene, shown] : scenes) {
    Load(scene);
    EXPECT_EQ(Button()->IsShownInHierarchy(), shown) << scene;
  }
}

TEST_F(OnlineTimeFixture, TheButtonGoesWhereEachScreenWantsIt) {
  Load("Menu");
  auto* rect = Button()->GetComponent<Engine::RectTransform>();
  const float ratio = UIAdapter::ScreenRatioChangedValue();
  for (const auto& [where, height] : std::vector<std::pair<std::string, float>>{{"MenuLevel", 309}, {"Game", 324},
                                                                                 {"MenuStart", 45}}) {
    EventMgr::FireEvent("UpdateOnlineRewardBtnPos", where);
    // Gives the button time to reach its place before the position is compared.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(rect->mAnchoredPosition.y, height / ratio) << where;
  }
  // An unknown name must leave the button where MenuStart put it, at 45.
  EventMgr::FireEvent("UpdateOnlineRewardBtnPos", std::string("Elsewhere"));
  RunSeconds(1);
  EXPECT_FLOAT_EQ(rect->mAnchoredPosition.y, 45 / ratio);
}

TEST_F(OnlineTimeFixture, TheButtonShowsTheCountdownOrTheOpenSign) {
  Load("Menu");
  mgr->mNextRewardCountDownTime = 125.5f;
  // After 0.6 s the countdown stands at 124.9 s. The text shows 2:04, so the fraction is dropped;
  // rounding would give 2:05.
  RunSeconds(0.6f);
  EXPECT_EQ(mgr->m_MainButton->m_TimeText->mText, "2:04");
  EXPECT_TRUE(mgr->m_MainButton->m_TimeText->GetObject()->IsShownSelf());
  EXPECT_FALSE(mgr->m_MainButton->m_OpenSign->IsShownSelf());
  mgr->mNextRewardCountDownTime = 0;
  RunSeconds(0.6f);
  EXPECT_FALSE(mgr->m_MainButton->m_TimeText->GetObject()->IsShownSelf());
  EXPECT_TRUE(mgr->m_MainButton->m_OpenSign->IsShownSelf());
}

TEST_F(OnlineTimeFixture, ATapOpensTheBoxesAndADragOnlyMovesTheButton) {
  Load("Menu");
  auto* rect = Button()->GetComponent<Engine::RectTransform>();
  const Engine::Vector2 start = rect->mAnchoredPosition;
  const Engine::Vector2 at = ElementPoint(Button());
  // The drag goes 40 to the left and 90 down and ends with a release, which must not count as a
  // tap. The button follows downwards only.
  game.Drag(at, {at.x - 40, at.y - 90}, 1);
  EXPECT_FALSE(ChoosePanel()->IsShownSelf());
  EXPECT_FLOAT_EQ(rect->mAnchoredPosition.x, start.x) << "it keeps to its edge";
  EXPECT_LT(rect->mAnchoredPosition.y, start.y - 50);

  Tap(Button());
  EXPECT_TRUE(ChoosePanel()->IsShownSelf());
  EXPECT_TRUE(mgr->m_BlackMask->IsShownSelf());
  EXPECT_FALSE(Button()->IsShownSelf());
  EXPECT_FALSE(GiftPanel()->IsShownSelf());
}

TEST_F(OnlineTimeFixture, TheBoxesStayLockedWhileTheCountdownRuns) {
  Load("Menu");
  mgr->mNextRewardCountDownTime = 30;
  Tap(Button());
  RunSeconds(0.6f);
  auto* panel = mgr->m_ChooseGiftPanel;
  for (auto* box : panel->m_GiftboxList) EXPECT_FALSE(box->mInteractable);
  EXPECT_TRUE(panel->m_CDTime->GetObject()->IsShownSelf());
  EXPECT_FALSE(panel->m_ChooseText->IsShownSelf());
  Tap(panel->m_GiftboxList[1]->GetObject());
  // Two seconds are enough for a chosen box to open, so a tap that had slipped through the lock
  // would show the gift panel by now.
  RunSeconds(2);
  EXPECT_FALSE(GiftPanel()->IsShownSelf());

  mgr->mNextRewardCountDownTime = 0;
  // Lets the panel refresh once after the countdown is set to zero.
  RunSeconds(0.6f);
  for (auto* box : panel->m_GiftboxList) EXPECT_TRUE(box->mInteractable);
  EXPECT_FALSE(panel->m_CDTime->GetObject()->IsShownSelf());
  EXPECT_TRUE(panel->m_ChooseText->IsShownSelf());

  // Closing slides the panel away and brings the button back.
  mgr->m_CloseChooseGiftPanelBtn->onClick.Emit();
  // The slide must be over within 0.3 s; only then are the panel and the mask hidden.
  RunSeconds(0.3f);
  EXPECT_FALSE(ChoosePanel()->IsShownSelf());
  EXPECT_FALSE(mgr->m_BlackMask->IsShownSelf());
  EXPECT_TRUE(Button()->IsShownSelf());
}

TEST_F(OnlineTimeFixture, TheChosenBoxGrowsSlidesToTheMiddleAndOpens) {
  mgr->mNextRewardCountDownTime = 0;
  Load("Menu");
  Tap(Button());
  RunSeconds(0.6f);
  auto* panel = mgr->m_ChooseGiftPanel;
  Engine::Object* box = panel->m_GiftboxList[2]->GetObject();
  ASSERT_TRUE(panel->m_ChooseText->IsShownSelf());
  Tap(box);
  EXPECT_FALSE(panel->m_GiftboxList[0]->GetObject()->IsShownSelf());
  EXPECT_FALSE(panel->m_GiftboxList[1]->GetObject()->IsShownSelf());
  float largest = 0;
  bool invited = false, clickable = false;
  // Looks at the box in every frame, because its peak size of 1.7 lies between the start at 1.0
  // and the end at 1.4 and could not be seen afterwards. The two flags likewise remember a single
  // wrong frame.
  ASSERT_TRUE(game.RunUntil(
      [&] {
        largest = std::max(largest, box->GetLocalScale().x);
        invited = invited || panel->m_ChooseText->IsShownSelf();
        clickable = clickable || panel->m_GiftboxList[2]->mInteractable;
        return GiftPanel()->IsShownSelf();
      },
      120));
  EXPECT_FALSE(invited) << "the pick answers the invitation to pick, also past the panel's next refresh";
  EXPECT_FALSE(clickable) << "one pick";
  EXPECT_FLOAT_EQ(largest, 1.7f);
  EXPECT_FLOAT_EQ(box->GetLocalScale().x, 1.4f);
  EXPECT_FLOAT_EQ(box->GetComponent<Engine::RectTransform>()->mAnchoredPosition.x, 0.0f);
  EXPECT_TRUE(panel->m_OpenGiftGlow->IsShownSelf());
  // The boxes' panel is hidden one frame after the gift panel appears.
  game.RunFrames(1);
  EXPECT_FALSE(ChoosePanel()->IsShownSelf());

  // Shown again, the boxes are back in their places.
  mgr->OnCloseGetItemPanelBtn();
  // Opens the panel again through the manager's own handler, as the chosen box was left enlarged
  // in the middle and the other two hidden.
  mgr->OnClickTimeRewardMainBtn();
  game.RunFrames(1);
  for (size_t i = 0; i < panel->m_GiftboxList.size(); ++i) {
    EXPECT_TRUE(panel->m_GiftboxList[i]->GetObject()->IsShownSelf());
    EXPECT_EQ(panel->m_GiftboxList[i]->GetComponent<Engine::RectTransform>()->mAnchoredPosition.x,
              panel->mGiftboxInitPosList[i].x);
  }
  EXPECT_FLOAT_EQ(box->GetLocalScale().x, 1.0f);
}

TEST_F(OnlineTimeFixture, TheGiftIsDrawnByItsOdds) {
  // The draws sit on the edges of the odds. A type draw of 25 gives stars and 26 gives hints; a
  // count draw of 5 gives three, 6 and 17 give two, 18 and 99 give one.
  const struct {
    int typeDraw, countDraw;
    const char* type;
    int count;
  } cases[] = {{25, 5, "star", 3}, {1, 17, "star", 2}, {26, 6, "tip", 2}, {99, 18, "tip", 1}, {50, 99, "tip", 1}};
  for (const auto& c : cases) {
    NextDraws(c.typeDraw, c.countDraw);
    GiftPanel()->Show();
    auto* panel = mgr->m_GetItemPanel;
    EXPECT_EQ(panel->mItemType, c.type) << c.typeDraw;
    EXPECT_EQ(panel->mItemCount, c.count) << c.countDraw;
    EXPECT_EQ(panel->m_ItemCountText->mText, "*" + std::to_string(c.count));
    EXPECT_EQ(panel->m_ItemIcon->mSprite, std::string(c.type) == "star" ? panel->mStarSprite : panel->mTipItemSprite);
    // Hidden again so that the next round's Show() makes two new draws.
    GiftPanel()->Hide();
  }
}

TEST_F(OnlineTimeFixture, ClaimingGrantsTheGiftAndStartsTheNextCountdown) {
  struct Case {
    const char* name;
    int typeDraw;
    bool byCloseButton;
  };
  for (const Case& c : {Case{"hint items, claim", 50, false}, Case{"stars, close button", 10, true}}) {
    SCOPED_TRACE(c.name);
    OpenAGift(c.typeDraw, 10);  // two of them
    auto* panel = mgr->m_GetItemPanel;
    EXPECT_FALSE(panel->m_DoubleBtn->mInteractable) << "no video, no doubling";
    const int items = GlobalData::TipItemCount(), stars = LevelCategoryPackMgr::ExtraStars();
    (c.byCloseButton ? panel->m_CloseBtn : panel->m_ClaimBtn)->onClick.Emit();
    EXPECT_FALSE(panel->m_ClaimBtn->mInteractable);
    // A type draw under 26 means stars, so 50 must add two hints and no stars, while 10 must add
    // two stars and no hints.
    EXPECT_EQ(GlobalData::TipItemCount() - items, c.typeDraw < 26 ? 0 : 2);
    EXPECT_EQ(LevelCategoryPackMgr::ExtraStars() - stars, c.typeDraw < 26 ? 2 : 0);
    // Checked at 1.0 s and again at 1.3 s: the gift is granted at once, but the countdown restarts
    // only as the panel closes between the two.
    RunSeconds(1.0f);
    EXPECT_LE(mgr->mNextRewardCountDownTime, 0.0f) << "the next countdown waits for the panel";
    RunSeconds(0.3f);
    EXPECT_NEAR(mgr->mNextRewardCountDownTime, 180.0f, 0.1f);
    EXPECT_FALSE(GiftPanel()->IsShownSelf());
    EXPECT_FALSE(mgr->m_BlackMask->IsShownSelf());
    EXPECT_TRUE(Button()->IsShownSelf());
  }
}

TEST_F(OnlineTimeFixture, DoublingNeedsAVideoWatchedToTheEnd) {
  // With a video on offer the double button can be clicked, unlike in the claiming test, where
  // there is none.
  auto video = VideoNetwork();
  struct Case {
    const char* name;
    bool watched;
    // The gift is two hints, so a watched video grants 2 * 2 = 4. A cancelled one grants nothing,
    // not even the plain gift.
    int granted;
  };
  for (const Case& c : {Case{"watched", true, 4}, Case{"cancelled", false, 0}}) {
    SCOPED_TRACE(c.name);
    OpenAGift(50, 10);  // two hint items
    auto* panel = mgr->m_GetItemPanel;
    ASSERT_TRUE(panel->m_DoubleBtn->mInteractable);
    const int items = GlobalData::TipItemCount();
    panel->m_DoubleBtn->onClick.Emit();
    EXPECT_FALSE(panel->m_ClaimBtn->mInteractable);
    EXPECT_FALSE(panel->m_DoubleBtn->mInteractable);
    EXPECT_EQ(GlobalData::TipItemCount(), items) << "nothing before the video ends";
    (c.watched ? video->succ : video->failed)();
    game.RunFrames(1);  // the facade brings the answer to the main thread
    EXPECT_EQ(GlobalData::TipItemCount() - items, c.granted);
    // After a watched video the panel stays as long as after a claim; after a cancelled one it is
    // gone within 0.3 s.
    RunSeconds(c.watched ? 1.3f : 0.3f);
    EXPECT_NEAR(mgr->mNextRewardCountDownTime, 180.0f, 0.1f);
    EXPECT_FALSE(GiftPanel()->IsShownSelf());
    // Checked again once the panel has closed, so that closing cannot add a second grant.
    EXPECT_EQ(GlobalData::TipItemCount() - items, c.granted);
  }
  EXPECT_EQ(CryptoPrefs::GetInt("AwardedAdShowCountToday", 0), 0) << "gift videos do not count towards the limit";
}
