/*
 * Wins levels and checks what the win screen then does: the timed appearance of stars, rows and
 * buttons, the automatic next level, the gift and video offers, the keys, and the contrast of the
 * texts. The tests reach the screen with Win, which plays the stored solution, or with
 * WinLevelThreeInSix, which wastes moves to earn two stars. From there time is counted in frames,
 * sixty to the second, starting when the Result state is entered. Videos must be on offer before
 * the win where a test expects a gift or a bonus.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/playscreen/PanelMotion.h"
#include "game/playscreen/ShakePhoneEvent.h"
#include "rewards/gifts/OnlineTimeChooseGiftPanel.h"
#include "rewards/gifts/OnlineTimeGetGiftPanel.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "rewards/gifts/OnlineTimeRewardPrefab.h"
#include "rewards/gifts/OpenGiftPanel.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"
#include "tests/game/PlayFixture.h"

using Dir = GlobalDefine::EMoveDir;

namespace {

class ResultStateTest : public PlayFixture {
 protected:
  // Looks the state up at each call and gives null when there is none, for instance after the
  // scene has changed.
  GS_Result* Result() { return State<GS_Result>(); }
  // Reads the object's own flag and not its parents'; a null object counts as hidden.
  static bool Shown(const Engine::Object* object) { return object && object->IsShownSelf(); }
  // Level 3 in six moves: two stars, no best mark.
  void WinLevelThreeInSix() {
    // The last block 3 slide goes back up after going down, which continues move 5, so the six
    // slides make five moves and the red block makes the sixth. Three stars reach up to 5 moves,
    // so 6 give two.
    for (const auto& [block, dir] : std::vector<std::pair<uint8_t, Dir>>{
             {3, Dir::Up}, {2, Dir::Up}, {3, Dir::Up}, {2, Dir::Up}, {3, Dir::Down}, {3, Dir::Up}}) {
      ASSERT_TRUE(BlockPicker::SlideBlock(block, dir, 1));
    }
    ASSERT_TRUE(BlockPicker::SlideBlock(1, Dir::Right, 3));
    ASSERT_TRUE(game.RunUntil([] { return CurState() == "Result"; }, 240));
  }
  // Seconds from now at which each watched thing first became true.
  std::map<std::string, double> Timeline(const std::map<std::string, std::function<bool()>>& watched, double seconds) {
    std::map<std::string, double> seen;
    const double start = Engine::Time::GameTime();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      game.RunFrames(1);
      for (const auto& [name, condition] : watched) {
        // A condition is not called again once it has been seen. This matters when the level
        // changes during the run: the conditions read the win screen, which is then destroyed.
        // Something that never came true has no entry in the map.
        if (!seen.contains(name) && condition()) seen[name] = Engine::Time::GameTime() - start;
      }
    }
    return seen;
  }
};

}  // namespace

TEST_F(ResultStateTest, APerfectPlayRunsTheTimedSequenceAndMovesOnByItself) {
  Play(3);
  Win();
  GS_Result* result = Result();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(Shown(result->m_ResultUI_Win));
  EXPECT_EQ(result->m_Win_MovesText->mText, "3");
  EXPECT_EQ(result->m_Win_BestText->mText, "3");
  EXPECT_EQ(result->m_Win_PerfectText->mText, "3");
  EXPECT_TRUE(Shown(result->m_Win_Title_Perfect));
  // Nine seconds outlast the 7.7 s to the next level. The things on the win screen all come
  // earlier, so they are recorded before the scene goes.
  const auto seen = Timeline({{"dark", [&] { return result->m_Win_BlackBg->mColor.a == GS_Result::kDarkAlpha; }},
                              {"star 0", [&] { return Shown(result->m_Win_Stars[0]); }},
                              {"star 1", [&] { return Shown(result->m_Win_Stars[1]); }},
                              {"star 2", [&] { return Shown(result->m_Win_Stars[2]); }},
                              {"moves", [&] { return Shown(result->m_Win_Moves); }},
                              {"best", [&] { return Shown(result->m_Win_Best); }},
                              {"perfect", [&] { return Shown(result->m_Win_Perfect); }},
                              {"crown", [&] { return Shown(result->m_Win_Crown); }},
                              {"buttons", [&] { return Shown(result->m_Win_BottomButtons[0]); }},
                              {"countdown", [&] { return Shown(result->m_Win_AutoNextLevelProgress->GetObject()); }},
                              {"2 s left", [&] { return result->m_Win_AutoNextLevelText->mText == "Next level in 2"; }},
                              {"next level", [] { return GlobalData::sCurLevel == 4; }}},
                             9);
  // The countdown appears 1 s after the buttons, at 4.5, and its text reads 2 one second later, at
  // 5.5. After its 3 s and a further 0.2 s the next level is due: 3.5 + 1 + 3 + 0.2 = 7.7.
  const std::map<std::string, double> expected{
      {"dark", 0.9},     {"star 0", 1.4},        {"star 1", 1.7},       {"star 2", 2.0},
      {"moves", 2.6},    {"best", 2.7},          {"perfect", 2.8},      {"crown", 3.1},
      {"buttons", 3.5},  {"countdown", 3.5 + 1}, {"2 s left", 3.5 + 2}, {"next level", 3.5 + 1 + 3 + 0.2}};
  for (const auto& [name, at] : expected) {
    ASSERT_TRUE(seen.contains(name)) << name;
    // The tolerance of 0.1 s is six frames, less than half of the 0.3 s between two stars.
    EXPECT_NEAR(seen.at(name), at, 0.1) << name;
  }
  // The win screen is gone with its scene: only the new level is read now.
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Game" && GameLogic::mCurLevelData->LevelID() == 4; }, 120));
}

TEST_F(ResultStateTest, AnImperfectPlayShowsItsStarsAndWaitsForThePlayer) {
  Play(3);
  WinLevelThreeInSix();
  GS_Result* result = Result();
  // Four seconds are past the buttons' 3.5 s, so whatever is going to appear has appeared.
  game.RunFrames(60 * 4);
  EXPECT_EQ(Logic()->mCurPlayStars, 2);
  EXPECT_TRUE(Shown(result->m_Win_Stars[0]));
  EXPECT_FALSE(Shown(result->m_Win_Stars[1])) << "two stars: the outer ones";
  EXPECT_TRUE(Shown(result->m_Win_Stars[2]));
  EXPECT_FALSE(Shown(result->m_Win_Crown));
  EXPECT_TRUE(Shown(result->m_Win_Title_Passed));
  EXPECT_FALSE(Shown(result->m_Win_Title_Perfect));
  EXPECT_EQ(result->m_Win_MovesText->mText, "6");
  EXPECT_EQ(result->m_Win_BestText->mText, "6");
  EXPECT_TRUE(Shown(result->m_Win_BottomButtons[0]));
  // Twelve seconds in all, well past the 7.7 s at which a perfect play would have moved on.
  game.RunFrames(60 * 8);
  EXPECT_EQ(CurState(), "Result") << "no automatic next level";
  EXPECT_EQ(result->m_Win_AutoNextLevelProgress->GetValue(), 0);
  EXPECT_FALSE(Shown(result->m_Win_AutoNextLevelProgress->GetObject())) << "nothing to count down to";

  // One star lights the middle place, two the outer places, three all of them; the play above
  // shows just the case of two.
  EXPECT_EQ(GS_Result::StarIndicesFor(1), std::vector<int>{1});
  EXPECT_EQ(GS_Result::StarIndicesFor(2), (std::vector<int>{0, 2}));
  EXPECT_EQ(GS_Result::StarIndicesFor(3), (std::vector<int>{0, 1, 2}));

  game.PressKey("Return");
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Game" && GameLogic::mCurLevelData->LevelID() == 4; }, 120))
      << "Enter is the next button";
}

TEST_F(ResultStateTest, FullScreenAdvertisementsFollowTheLevelSchedule) {
  using Ad = GS_Result::EAdAfterWin;
  // Levels up to 20 are listed one by one, because the interstitials follow no even step: 6, 9,
  // 12, then 14, 16, 18. From 21 on, samples stand for the rest. The schedule depends on the level
  // number alone, so no level is played.
  std::map<int, Ad> expected;
  for (int level : {6, 9, 12, 14, 16, 18}) expected[level] = Ad::Interstitial;
  for (int level : {1, 2, 3, 4, 5, 7, 8, 10, 11, 13, 15, 17, 19, 20}) expected[level] = Ad::None;
  for (int level : {21, 22, 30, 480}) expected[level] = Ad::RewardedVideo;
  for (const auto& [level, ad] : expected) {
    EXPECT_EQ(GS_Result::AdScheduleFor(static_cast<uint16_t>(level)), ad) << level;
  }
}

TEST_F(ResultStateTest, WithAVideoReadyEveryFifthLevelOffersTheShakeGiftAndOthersAVideoBonus) {
  Play(5);
  OfferVideos();
  Win();
  GS_Result* result = Result();
  // The resting place is read while the panel is still hidden, because showing it moves it below
  // that point first.
  const Engine::Vector3 rest = PanelMotion::PositionOf(result->m_Win_ShakeGiftPanel);
  ASSERT_TRUE(game.RunUntil([&] { return Shown(result->m_Win_ShakeGiftPanel); }, 60 * 6));
  EXPECT_FALSE(Shown(result->m_Win_WatchAdPanel));
  EXPECT_LT(PanelMotion::PositionOf(result->m_Win_ShakeGiftPanel).y, rest.y) << "rises from below";
  // Together with the frame on which it appeared these make 15 frames, a quarter of a second,
  // after which the panel has to stand exactly at rest.
  game.RunFrames(14);
  EXPECT_EQ(PanelMotion::PositionOf(result->m_Win_ShakeGiftPanel), rest);
  // This win was perfect and would have led to the next level by now; the offer has to hold it
  // back.
  game.RunFrames(60 * 5);
  EXPECT_EQ(CurState(), "Result") << "with a gift on offer nothing moves on by itself";
  EXPECT_FALSE(Shown(result->m_Win_AutoNextLevelProgress->GetObject())) << "no countdown waits at 0 behind the offer";

  // Shaking opens the gift box and hides the stars' glows; shaking again changes nothing.
  EXPECT_EQ(result->m_Win_NeedToHideWhenOpenGift.size(), 2u)
      << "the outer stars' glows; the crown took the middle one's";
  // Fires the same event that the shake detector fires, without needing a detector in the scene.
  EventMgr::FireEvent("ShakePhoneEvent", std::string());
  EXPECT_TRUE(Shown(result->m_Win_OpenGiftPanel));
  EXPECT_FALSE(Shown(result->m_Win_ShakeGiftPanel));
  for (const auto& glow : result->m_Win_NeedToHideWhenOpenGift) EXPECT_FALSE(Shown(glow.Get()));
  for (Engine::Object* button : result->m_Win_BottomButtons) {
    EXPECT_FALSE(Shown(button)) << button->GetName() << ": its caption would hang under the gift box";
  }
  auto* gift = result->m_Win_OpenGiftPanel->GetComponent<OpenGiftPanel>();
  // The number of items is kept as text, so that a second shake that drew the gift anew could be
  // noticed.
  const std::string count = gift->m_ItemCount->mText;
  EventMgr::FireEvent("ShakePhoneEvent", std::string());
  EXPECT_EQ(gift->m_ItemCount->mText, count);
  const int hints = GlobalData::TipItemCount();
  // The items arrive with a delay after the box opens. The test asks only for more than before, as
  // the amount is not fixed here.
  game.RunFrames(100);
  EXPECT_GT(GlobalData::TipItemCount(), hints) << "the gift box gives its items";
  // Closing undoes what opening hid, glows and buttons alike, and starts the countdown that the
  // offer had held back.
  gift->OnCloseBtn();
  for (const auto& glow : result->m_Win_NeedToHideWhenOpenGift) EXPECT_TRUE(Shown(glow.Get()));
  for (Engine::Object* button : result->m_Win_BottomButtons) EXPECT_TRUE(Shown(button)) << button->GetName();
  EXPECT_TRUE(Shown(result->m_Win_AutoNextLevelProgress->GetObject()));
  EXPECT_TRUE(result->IsAutoNextRunning()) << "closing the gift starts the next level's countdown";
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Game" && GameLogic::mCurLevelData->LevelID() == 6; }, 60 * 5));
}

TEST_F(ResultStateTest, TheKeysWaitWhileTheGiftBoxIsOpen) {
  Play(5);
  OfferVideos();
  Win();
  GS_Result* result = Result();
  ASSERT_TRUE(game.RunUntil([&] { return Shown(result->m_Win_ShakeGiftPanel); }, 60 * 6));
  game.RunFrames(14);
  EventMgr::FireEvent("ShakePhoneEvent", std::string());
  ASSERT_TRUE(Shown(result->m_Win_OpenGiftPanel));
  const int hints = GlobalData::TipItemCount();
  // Each of these keys would leave the level if it were obeyed: next level, replay and menu.
  for (const char* key : {"Return", "R", "Escape"}) game.PressKey(key);
  game.RunFrames(30);
  EXPECT_EQ(CurState(), "Result") << "the next level, a replay or the menu would lose the gift";
  EXPECT_FALSE(MenuReturn::sReturnFromGame);
  EXPECT_TRUE(Shown(result->m_Win_OpenGiftPanel));
  // The gift must still arrive after the ignored keys, which shows that the box was not disturbed.
  game.RunFrames(100);
  EXPECT_GT(GlobalData::TipItemCount(), hints) << "the gift box gives its items";
}

TEST_F(ResultStateTest, EscapeLeavesBeforeTheButtonsAppearAndTheOtherKeysWaitForThem) {
  Play(3);
  Win();
  // Half a second after the win, with another half second below, stays far from the 3.5 s at which
  // the buttons appear.
  game.RunFrames(30);
  ASSERT_FALSE(Shown(Result()->m_Win_BottomButtons[0])) << "the buttons come at 3.5 s";
  game.PressKey("Return");
  game.PressKey("R");
  game.RunFrames(30);
  EXPECT_EQ(CurState(), "Result") << "no next level or replay before their buttons";
  // Escape does not wait for the buttons, so the menu can be reached during the sequence.
  game.PressKey("Escape");
  game.RunFrames(30);
  EXPECT_TRUE(MenuReturn::sReturnFromGame) << "back to the menu at once";
}

TEST_F(ResultStateTest, TheVideoBonusGivesAHintAndThenMovesOn) {
  // Level 4 is not a fifth level, so the offer is the video bonus and not the shake gift.
  Play(4);
  auto video = OfferVideos();
  Win();
  GS_Result* result = Result();
  ASSERT_TRUE(game.RunUntil([&] { return Shown(result->m_Win_WatchAdPanel); }, 60 * 6));
  EXPECT_FALSE(Shown(result->m_Win_ShakeGiftPanel));
  const int hints = GlobalData::TipItemCount();
  result->OnClickWatchVideoGetBonusBtn();
  ASSERT_EQ(video->shown, 1);
  // The hint is given when the video reports success. That also takes the offer away, and with it
  // what kept the next level from coming.
  video->succ();
  game.RunFrames(1);
  EXPECT_EQ(GlobalData::TipItemCount(), hints + 1);
  EXPECT_FALSE(Shown(result->m_Win_WatchAdPanel));
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Game" && GameLogic::mCurLevelData->LevelID() == 5; }, 60 * 5));
}

TEST_F(ResultStateTest, NextOnTheLastOpenLevelGoesToTheMenu) {
  Play(3);
  WinLevelThreeInSix();
  game.RunFrames(60 * 4);
  // Guards the premise: with level 37 open, the next button would start it instead of leaving for
  // the menu.
  ASSERT_FALSE(LevelCategoryPackMgr::IsLevelAvailable(37)) << "the next category is still locked";
  // Pretends that the level just won was 36, without playing there; the next button goes by this
  // number.
  GlobalData::sCurLevel = 36;
  Result()->OnNextBtn();
  game.RunFrames(14);
  EXPECT_EQ(game.GetWorld().Scenes().GetActiveSceneName(), "Menu");
  EXPECT_TRUE(MenuReturn::sReturnFromGame) << "the menu opens where the player was";
}

TEST_F(ResultStateTest, HoldingTheShakeKeyFiresTheShakeEvent) {
  Engine::LogCapture log;
  auto* detector = Engine::Object::Create("Detector")->AddComponent<ShakePhoneEvent>();
  // Ten frames fill the detector's store of values up to its limit, and a phone at rest must not
  // fire meanwhile.
  game.RunFrames(10);
  EXPECT_FALSE(log.Contains("Fire Event : ShakePhoneEvent")) << "a phone at rest";
  EXPECT_EQ(detector->mValues.size(), ShakePhoneEvent::kKeptValues);
  game.Backend().KeyDown("S");
  // The key is held over several frames, so the event may fire more than once; the check asks for
  // one at least.
  game.RunFrames(3);
  game.Backend().KeyUp("S");
  game.RunFrames(1);
  EXPECT_GE(log.Count("Fire Event : ShakePhoneEvent"), 1u);
}

namespace {

// WCAG relative luminance and contrast ratio.
double Luminance(Engine::Color c) {
  // Turns a stored channel from 0 to 1 into linear light: near black by a division, above that by
  // a power curve.
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  // The three weights add up to 1, so white gives 1 and black 0; green counts most and blue least.
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
// Puts the lighter colour on top, so the order of the arguments does not matter. Black and white
// give 1.05 / 0.05 = 21, equal colours give 1; the added 0.05 also keeps the divisor above zero.
double Contrast(Engine::Color a, Engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a text is drawn on: the middle of the nearest picture under
// its centre, a picture drawn before it beside it (a ribbon under a title)
// or one it sits in; a caption under a round button is not on the button.
// None when it floats on the dimmed screen.
std::optional<Engine::Color> BackgroundOf(Engine::Object* textObject) {
  const Engine::Rect text = textObject->GetComponent<Engine::RectTransform>()->GetCanvasRect();
  const Engine::Vector2 centre{text.x + text.width / 2, text.y + text.height / 2};
  auto colourUnder = [&](Engine::Object* object) -> std::optional<Engine::Color> {
    // A hidden object, one without a picture or one that does not lie under the text's centre is
    // no background. The null checks come before the sprite is used; a centre exactly on the edge
    // counts as inside.
    auto* image = object->GetComponent<Engine::Image>();
    if (!object->IsShownSelf() || !image || !image->mSprite) return std::nullopt;
    const Engine::Rect area = object->GetComponent<Engine::RectTransform>()->GetCanvasRect();
    if (centre.x < area.x || centre.x > area.xMax() || centre.y < area.y || centre.y > area.yMax()) return std::nullopt;
    const Engine::RectInt& region = image->mSprite->Region();
    // Samples the middle of the sprite's own region, not of the whole texture: a region starting
    // at x 64 and 32 wide is read at column 80. The product with the picture's tint is the colour
    // seen on screen.
    return image->mSprite->GetTexture()->GetPixelColor(region.x + region.width / 2, region.y + region.height / 2) *
           image->mColor;
  };
  // Climbs from the text to the root, so a near background is found before a far one.
  for (Engine::Object* child = textObject; Engine::Object* parent = child->GetParent(); child = parent) {
    size_t index = 0;
    while (parent->GetChild(index) != child) ++index;
    // Starts with the sibling just before the child and goes back to the first: index 3 tries 2, 1
    // and 0. Later siblings are skipped, since they are drawn over the text and not under it.
    while (index-- > 0) {
      if (auto colour = colourUnder(parent->GetChild(index))) return colour;
    }
    // The parent comes after its earlier children because it is drawn first and lies beneath them.
    if (auto colour = colourUnder(parent)) return colour;
  }
  return std::nullopt;
}

// Every text of a panel against what it is drawn on; answers how many.
int ExpectReadable(Engine::Object* panel) {
  int texts = 0;
  // Held in a std::function so that the walk can call itself for the children.
  std::function<void(Engine::Object*)> walk = [&](Engine::Object* object) {
    if (auto* text = object->GetComponent<Engine::Text>(); text && !text->mText.empty()) {
      // A text with no picture behind it is neither judged nor counted, so the number answered can
      // be lower than the number of texts.
      if (const auto background = BackgroundOf(object)) {
        ++texts;
        EXPECT_GE(Contrast(text->mColor, *background), 4.5) << panel->GetName() << "/" << object->GetName() << ": " << text->mText;
      }
    }
    // Children are visited whether shown or not, so texts that are hidden at the moment are
    // measured too.
    for (size_t i = 0; i < object->GetChildCount(); ++i) walk(object->GetChild(i));
  };
  walk(panel);
  return texts;
}

}  // namespace

// The win panel, its offers and the gift box, the pause and the help panels.
TEST_F(ResultStateTest, EveryTextOnThePlayScreensPanelsReadsAtFourAndAHalfToOneAtLeast) {
  Play(5);
  OfferVideos();
  Win();
  GS_Result* result = Result();
  ASSERT_NE(result, nullptr);
  // The lower bounds keep the test from passing emptily: if the walk found no texts or no
  // backgrounds, there would be no contrast to fail.
  EXPECT_GE(ExpectReadable(result->m_Win_Panel), 9) << "both titles, the three rows' captions and numbers, the countdown";
  EXPECT_GE(ExpectReadable(result->m_Win_ShakeGiftPanel), 1);
  EXPECT_GE(ExpectReadable(result->m_Win_WatchAdPanel), 1);
  EXPECT_GE(ExpectReadable(result->m_Win_OpenGiftPanel), 3) << "title, count, the video button's label";
  EXPECT_GE(ExpectReadable(Game()->m_PauseUI), 6) << "title, four buttons, the code's button";
  EXPECT_GE(ExpectReadable(State<GS_Ready>()->m_HelpUI), 3) << "title, text, the close button";
  // The floating gift's panels open over the play screen too.
  OnlineTimeRewardMgr* gifts = OnlineTimeRewardPrefab::Create(Engine::Object::Create("Gifts"));
  game.RunFrames(1);
  for (Engine::Object* panel : {gifts->m_ChooseGiftPanel->GetObject(), gifts->m_GetItemPanel->GetObject()}) {
    // The panels are shown directly, without the clicks that normally open them, and get a frame
    // to settle before they are measured.
    panel->Show();
    game.RunFrames(1);
    EXPECT_GE(ExpectReadable(panel), 2) << panel->GetName() << ": the title and the countdown or the count";
  }
  // The invitation to pick, which shows instead of the countdown.
  gifts->mNextRewardCountDownTime = 0;
  gifts->m_ChooseGiftPanel->UpdateTimeState();
  EXPECT_GE(ExpectReadable(gifts->m_ChooseGiftPanel->GetObject()), 2);
}
