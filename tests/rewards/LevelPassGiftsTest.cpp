/*
 * Plays the level-win task, the gift box, the video dialog, the hint button and the star effect in
 * a launched headless game, and checks them by queued tips, hint and star totals and shown
 * objects. Tests steer chance by setting RewardDice::sOverride and steer videos by calling succ or
 * failed on the object from FakeNetwork(). Time moves by running frames, counted here as 60 to the
 * second, so a wait is written as a frame count. Timers are checked by running to just before or
 * just after the moment they are due. Totals are compared with a value read beforehand, not with
 * fixed numbers.
 */
#include <gtest/gtest.h>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/common/GetItemEffectMgr.h"
#include "rewards/gifts/OpenGiftPanel.h"
#include "rewards/ads/TipItemIcon.h"
#include "rewards/ads/WatchAdDialog.h"
#include "services/tips/ProgressTip.h"
#include "tests/rewards/AdFixture.h"

using namespace Engine;

namespace {

// Reads the tip queue itself instead of drawn text, so a test can check the wording, the progress
// range and a pending gift in one comparison.
class LevelPassGiftsTest : public AdFixture {
 protected:
  // The queued tips as kind:title[:from-to].
  static std::vector<std::string> Tips() {
    std::vector<std::string> tips;
    for (const auto& tip : GameTipMgr::mInstance->m_TipQueue) {
      if (const auto* progress = dynamic_cast<const ProgressTip*>(tip.get())) {
        // The percents are fractions in floats, so adding a half before the cast rounds to the
        // nearest tenth: 0.9 becomes 9.5 and prints as 9, even if the product falls slightly under
        // 9. The suffix ":gift" marks a tip that still has an action to run when it ends.
        tips.push_back("progress:" + progress->mTitle + ":" +
                       std::to_string(static_cast<int>(progress->mFromPercent * 10 + 0.5f)) + "-" +
                       std::to_string(static_cast<int>(progress->mToPercent * 10 + 0.5f)) +
                       (progress->mFinishAction ? ":gift" : ""));
      } else if (const auto* icon = dynamic_cast<const TextIconTip*>(tip.get())) {
        tips.push_back("icon:" + icon->mTitle + ":" + icon->mText);
      } else {
        tips.push_back("other");
      }
    }
    return tips;
  }
  // Clears the queue without calling mFinishAction, so a gift tied to a dropped tip is not granted
  // by this call.
  static void DropTips() { GameTipMgr::mInstance->m_TipQueue.clear(); }
};

}  // namespace

// Follows one task from before its start to the tenth win. The tips are dropped between the steps
// so that each comparison sees just the tips of the last step.
TEST_F(LevelPassGiftsTest, TheTaskCountsTenWinsFromTheFirstLevelStartOfALaunch) {
  LaunchWithStrings();
  PassLevelRewardMgr::OnNewLevelPassed();
  EXPECT_EQ(PassLevelRewardMgr::mInstance->mTaskCounter, 0) << "a win before any level start changes nothing";
  EXPECT_TRUE(Tips().empty());

  PassLevelRewardMgr::StartTask();
  // The second call must be ignored: a restart would queue the task tip twice and fail the
  // comparison below.
  PassLevelRewardMgr::StartTask();
  EXPECT_EQ(Tips(), std::vector<std::string>{"icon:Task:Win 10 levels to earn a gift."}) << "started once";
  DropTips();
  // Eight wins bring the counter to 8. Their tips are not checked here, and the ninth win then
  // reports the step from 8 to 9.
  for (int win = 1; win <= 8; ++win) PassLevelRewardMgr::OnNewLevelPassed();
  DropTips();
  PassLevelRewardMgr::OnNewLevelPassed();
  EXPECT_EQ(Tips(), std::vector<std::string>{"progress:1 more wins to the gift:8-9"});
  DropTips();
  // Read before the tenth win, because that win must leave the total alone: the gift hangs on the
  // tip's finish action, which this test does not run.
  const int tipsBefore = GlobalData::TipItemCount();
  PassLevelRewardMgr::OnNewLevelPassed();
  EXPECT_EQ(Tips(), std::vector<std::string>{"progress:Task complete!:9-10:gift"});
  EXPECT_EQ(GlobalData::TipItemCount(), tipsBefore) << "the gift waits for its tip";
}

TEST_F(LevelPassGiftsTest, TheGiftIsTwoHintsOrAStarOnceItsTipHasGone) {
  LaunchWithStrings();
  // The rolls stand at the two ends and on both sides of the split: 51 and 99 give two hints, 0
  // and 50 give one star.
  const struct {
    int roll;
    int hints;
    int stars;
  } cases[] = {{51, 2, 0}, {99, 2, 0}, {50, 0, 1}, {0, 0, 1}};
  for (const auto& c : cases) {
    // Fixes the roll and also checks the range asked for, since the odds hold only if the dice
    // really cover 0 to 99.
    RewardDice::sOverride = [&](int low, int high) {
      EXPECT_EQ(low, 0);
      EXPECT_EQ(high, 99);
      return c.roll;
    };
    // Puts the task at nine wins, so the single win below completes it in every case of the loop.
    PassLevelRewardMgr::mInstance->mTaskStarted = true;
    PassLevelRewardMgr::mInstance->mTaskCounter = 9;
    DropTips();
    const int hints = GlobalData::TipItemCount(), stars = LevelCategoryPackMgr::ExtraStars();
    PassLevelRewardMgr::OnNewLevelPassed();
    ASSERT_EQ(GameTipMgr::mInstance->m_TipQueue.size(), 1u);
    // Calls the action by hand in place of waiting for the tip to play out. Until then the totals
    // must not be read as the result, because the gift is granted here.
    GameTipMgr::mInstance->m_TipQueue.front()->mFinishAction();
    EXPECT_EQ(GlobalData::TipItemCount() - hints, c.hints) << c.roll;
    EXPECT_EQ(LevelCategoryPackMgr::ExtraStars() - stars, c.stars) << c.roll;
    EXPECT_EQ(PassLevelRewardMgr::mInstance->mTaskCounter, 0);
    // The new task's tip is the latest one, so it is read from the back, whether or not the
    // finished tip is still queued.
    EXPECT_EQ(Tips().back(), "icon:Task:A new task: win 10 more levels.");
  }
}

namespace {

// The gift box as a scene would hold it: count text, video button, countdown.
class GiftBoxTest : public LevelPassGiftsTest {
 protected:
  void SetUp() override {
    LaunchWithStrings();
    // A draw of 50 makes the box hold a single item; the lucky draw test replaces this with 91 to
    // get two.
    RewardDice::sOverride = [](int, int) { return 50; };
    Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
    Object* box = UiFactory::CreateRect(canvas, "Gift", {0.5f, 0.5f}, {}, {400, 400})->GetObject();
    // Hidden before the panel is added, so that nothing tied to being shown can run while the
    // panel's fields are still unset. The tests show the box themselves.
    box->Hide();
    panel = box->AddComponent<OpenGiftPanel>();
    panel->m_ItemCount = UiFactory::CreateText(box, "Count", "", 30, {0.5f, 0.5f}, {}, {100, 40});
    panel->m_WatchAdBtn = UiFactory::CreateButton(box, "Watch", nullptr, "", {0.5f, 0}, {}, {100, 40});
    panel->m_TimeCountDown = UiFactory::CreateSlider(box, "Time", {0.5f, 1}, {}, {300, 30});
    OpenGiftPanel::mActionWhenClose = [this] { ++closes; };
    game.RunFrames(1);
    // Taken after the launch, so Gained() measures the box alone and not the hints the player
    // already had.
    hints = GlobalData::TipItemCount();
  }
  // The action is static and its lambda holds this fixture, so it has to be cleared before the
  // fixture is destroyed.
  void TearDown() override { OpenGiftPanel::mActionWhenClose = nullptr; }
  int Gained() const { return GlobalData::TipItemCount() - hints; }
  bool Open() const { return panel->GetObject()->IsShownSelf(); }
  OpenGiftPanel* panel = nullptr;
  int hints = 0;
  int closes = 0;
};

}  // namespace

TEST_F(GiftBoxTest, TheBoxGivesItsItemsAfterOneAndAHalfSecondsUnlessClosedBefore) {
  panel->GetObject()->Show();
  EXPECT_EQ(panel->m_ItemCount->mText, "*1");
  // 80 frames are 1.33 s, just short of the 1.5 s after which the items are given.
  game.RunFrames(80);
  panel->OnCloseBtn();
  EXPECT_EQ(Gained(), 0) << "closed at 1.33 s";
  EXPECT_EQ(closes, 1);
  // Another 60 frames pass the 1.5 s mark, which shows that closing cancelled the gift and did not
  // merely come before it.
  game.RunFrames(60);
  EXPECT_EQ(Gained(), 0);

  panel->GetObject()->Show();
  const double opened = Time::GameTime();
  // 92 frames are 1.53 s, two frames more than the gift needs.
  game.RunFrames(92);
  EXPECT_EQ(Gained(), 1);
  // The box should close itself after 16.5 s; the limit of 20 s only keeps a failure from running
  // on.
  ASSERT_TRUE(game.RunUntil([&] { return !Open(); }, 60 * 20));
  EXPECT_EQ(closes, 2) << "the countdown closed it";
  EXPECT_NEAR(Time::GameTime() - opened, 1.5 + 15, 0.05) << "1.5 s, then 15 s of countdown";
}

TEST_F(GiftBoxTest, ALuckyDrawGivesTwo) {
  // The box draws from 1 to 99, not from 0 as the gift for won levels does.
  RewardDice::sOverride = [](int low, int high) {
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 99);
    return 91;
  };
  panel->GetObject()->Show();
  EXPECT_EQ(panel->m_ItemCount->mText, "*2");
  game.RunFrames(92);
  EXPECT_EQ(Gained(), 2);
}

TEST_F(GiftBoxTest, AWatchedVideoDoublesTheGiftAndACancelledOneKeepsIt) {
  auto fake = FakeNetwork();
  panel->GetObject()->Show();
  // 100 frames are 1.67 s, so the single gift has been given before the video starts. The video
  // then has to add one more to reach two.
  game.RunFrames(100);
  panel->OnPlayAdBtn();
  EXPECT_FALSE(panel->m_WatchAdBtn->mInteractable);
  EXPECT_FALSE(panel->m_TimeCountDown->GetObject()->IsShownSelf()) << "the countdown stops";
  fake->succ();
  // The result of the video is handled in the next frame, so nothing can be checked straight after
  // succ().
  game.RunFrames(1);
  EXPECT_EQ(panel->m_ItemCount->mText, "*2");
  EXPECT_EQ(Gained(), 2) << "twice the gift";
  // The box stays for 2.3 s, or 138 frames, after the video. It is still open after 121 frames and
  // must be gone after 145.
  game.RunFrames(60 * 2);
  EXPECT_TRUE(Open());
  game.RunFrames(24);
  EXPECT_FALSE(Open()) << "closed 0.8 + 1.5 s after the video";

  // A new baseline, as the first half of the test has already added two hints.
  hints = GlobalData::TipItemCount();
  panel->GetObject()->Show();
  game.RunFrames(100);
  panel->OnPlayAdBtn();
  fake->failed();
  game.RunFrames(1);
  EXPECT_EQ(Gained(), 1) << "the single gift stays";
  // Without the doubling the box closes sooner: 93 frames, or 1.55 s, after the failure it must be
  // gone.
  game.RunFrames(92);
  EXPECT_FALSE(Open());
}

TEST_F(LevelPassGiftsTest, TheVideoDialogReportsWhetherItWasWatched) {
  Launch();
  auto fake = FakeNetwork();
  Object* holder = Object::Create("Dialog");
  // Kept hidden until the dialog has its three objects, so that showing the holder starts it fully
  // wired.
  holder->Hide();
  Object* canvasUi = Object::Create("Canvas", holder);
  Object* bonus = Object::Create("Bonus", canvasUi);
  Object* goOn = Object::Create("Continue", canvasUi);
  auto* dialog = holder->AddComponent<WatchAdDialog>();
  dialog->m_CanvasUI = canvasUi;
  dialog->m_WatchAdBonusUI = bonus;
  dialog->m_WatchAdContinueUI = goOn;
  holder->Show();
  EXPECT_FALSE(canvasUi->IsShownSelf()) << "hidden when created";
  // Records the callbacks in order, so a callback that runs twice or at the wrong step shows up as
  // well as a missing one.
  std::vector<std::string> journal;
  auto finish = [&] { journal.push_back("finish"); };
  auto cancel = [&] { journal.push_back("cancel"); };

  WatchAdDialog::Show(WatchAdDialog::EType::Continue, finish, cancel);
  EXPECT_TRUE(canvasUi->IsShownSelf());
  EXPECT_FALSE(bonus->IsShownSelf());
  EXPECT_TRUE(goOn->IsShownSelf());
  dialog->OnCloseBtn();
  EXPECT_EQ(journal, std::vector<std::string>{"cancel"});
  EXPECT_FALSE(canvasUi->IsShownSelf());

  WatchAdDialog::Show(WatchAdDialog::EType::Bonus, finish, cancel);
  EXPECT_TRUE(bonus->IsShownSelf());
  dialog->OnWatchAdBtn();
  // A failed video leaves the dialog open with its actions intact, and the second try below still
  // runs finish.
  fake->failed();
  game.RunFrames(1);
  EXPECT_EQ(journal, std::vector<std::string>{"cancel"}) << "a video not watched runs no action";
  EXPECT_TRUE(canvasUi->IsShownSelf());
  dialog->OnWatchAdBtn();
  fake->succ();
  game.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"cancel", "finish"}));
  EXPECT_FALSE(canvasUi->IsShownSelf());
}

TEST_F(LevelPassGiftsTest, TheHintCounterShowsWhatTheHintButtonCanDo) {
  Launch();
  Object* icon = Object::Create("TipItemIcon");
  icon->Hide();
  Object* background = Object::Create("CountBg", icon);
  Object* plus = Object::Create("Plus", icon);
  Object* glow = Object::Create("Glow", icon);
  Object* guide = Object::Create("MoveGuide");
  // A visible guide makes the hint button unclickable, so it starts hidden and is shown only for
  // the last state.
  guide->Hide();
  Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
  auto* tipIcon = icon->AddComponent<TipItemIcon>();
  tipIcon->m_ItemCountBg = background;
  tipIcon->m_AddSign = plus;
  tipIcon->m_Glow = glow;
  tipIcon->m_MoveGuide = guide;
  tipIcon->m_ItemCount = UiFactory::CreateText(canvas, "Count", "", 20, {0.5f, 0.5f}, {}, {50, 30});
  tipIcon->m_ItemButton = UiFactory::CreateButton(canvas, "Hint", nullptr, "", {0.5f, 0.5f}, {}, {80, 80});
  // UseTipItem() returns false once nothing is left, so the empty loop uses up the hints the
  // player starts with.
  while (GlobalData::UseTipItem()) {
  }
  icon->Show();
  game.RunFrames(3);
  struct State {
    bool clickable, plus, background;
    bool operator==(const State&) const = default;
  };
  // Read afresh at each call, so one comparison covers the button, the plus sign and the count
  // background together.
  auto state = [&] {
    return State{tipIcon->m_ItemButton->mInteractable, plus->IsShownSelf(), background->IsShownSelf()};
  };
  EXPECT_EQ(tipIcon->m_ItemCount->mText, "0");
  EXPECT_EQ(state(), (State{false, false, true})) << "no items, no video";
  auto fake = FakeNetwork();
  // Called by hand after the video becomes available. After AddTipItem below there is no such
  // call, which proves that the change event alone refreshes the icon.
  tipIcon->UpdateItemCount();
  EXPECT_EQ(state(), (State{true, true, false})) << "no items, a video ready";
  GlobalData::AddTipItem(2, GlobalData::EItemSource::Default);
  EXPECT_EQ(tipIcon->m_ItemCount->mText, "2") << "refreshed by the change event";
  EXPECT_EQ(state(), (State{true, false, true}));
  guide->Show();
  tipIcon->UpdateItemCount();
  EXPECT_EQ(state(), (State{false, false, true})) << "the guide is running";

  EXPECT_FALSE(glow->IsShownSelf());
  EventMgr::FireEvent("MoveCountOverBestMoves");
  EXPECT_TRUE(glow->IsShownSelf());
  // Two frames beyond the glow's 15 s, so 902 frames in all.
  game.RunFrames(static_cast<int>(TipItemIcon::kGlowSeconds * 60) + 2);
  EXPECT_FALSE(glow->IsShownSelf()) << "for 15 s";
  EventMgr::FireEvent("MoveCountOverBestMoves");
  EXPECT_FALSE(glow->IsShownSelf()) << "only the first time";
}

TEST_F(LevelPassGiftsTest, ASecondGainEventReplacesTheFirstEffect) {
  Launch();
  auto* effects = Object::FindObjectOfType<GetItemEffectMgr>();
  ASSERT_NE(effects, nullptr);
  game.RunFrames(1);
  Object* star = effects->m_AddStarEffect;
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(star->IsShownSelf());
  int shows = 0;
  bool wasShown = false;
  // Counts changes from hidden to shown, sampled after each frame, so an effect that stays visible
  // for many frames counts once.
  auto count = [&] {
    if (star->IsShownSelf() && !wasShown) ++shows;
    wasShown = star->IsShownSelf();
  };
  // The number is the delay in seconds before the effect appears. The second event comes 30 frames
  // later, at 0.5 s, while the first is still waiting.
  EventMgr::FireEvent("PlayAddStarEffect", 1.0f);
  for (int i = 0; i < 30; ++i) {
    game.RunFrames(1);
    count();
  }
  EventMgr::FireEvent("PlayAddStarEffect", 1.0f);
  const double second = Time::GameTime();
  // Zero means not seen yet; the loop stores the first frame in which the star is hidden again
  // after its one showing.
  double hidden = 0;
  for (int i = 0; i < 60 * 5; ++i) {
    game.RunFrames(1);
    count();
    if (shows == 1 && !star->IsShownSelf() && hidden == 0) hidden = Time::GameTime();
  }
  EXPECT_EQ(shows, 1) << "played once, for the second event";
  // The star waits 1 s and shows for 2.5 s, counted from the second event. Had the first event's
  // timing survived, it would vanish after 3.0 s, well outside the two frames allowed.
  EXPECT_NEAR(hidden - second, 1.0 + 2.5, 2.0 / 60);
}

TEST_F(LevelPassGiftsTest, TheGameKeepsAVideoDialogReadyAcrossScenes) {
  Launch();
  ASSERT_NE(WatchAdDialog::mInstance, nullptr);
  WatchAdDialog* dialog = WatchAdDialog::mInstance;
  EXPECT_FALSE(dialog->m_CanvasUI->IsShownSelf());
  game.LoadScene("Game");
  game.RunFrames(1);
  // Comparing the pointers shows that the same dialog lived through the scene change, not that a
  // new one took its place.
  EXPECT_EQ(WatchAdDialog::mInstance, dialog);
  bool cancelled = false;
  WatchAdDialog::Show(WatchAdDialog::EType::Bonus, {}, [&] { cancelled = true; });
  EXPECT_TRUE(dialog->m_CanvasUI->IsShownSelf());
  EXPECT_TRUE(dialog->m_WatchAdBonusUI->IsShownSelf());
  EXPECT_FALSE(dialog->m_WatchAdContinueUI->IsShownSelf());
  dialog->OnCloseBtn();
  EXPECT_TRUE(cancelled);
}
