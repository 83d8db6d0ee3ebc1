/*
 * Checks the tip queue from the call that adds a tip to the moment its panel has left the screen.
 * The tests queue tips through the static GameTipMgr calls, advance the headless game by frames,
 * and read the position, title, icon and bar of the panels. Finish actions write into the
 * fixture's journal, so actions and panels can be compared as one ordered list. Durations come
 * from SecondsUntil or MeasureStay and are compared with a tolerance of one or two kStep. The last
 * test runs with no manager at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/tips/ProgressTip.h"
#include "services/tips/TextOnlyTip.h"
#include "services/tips/TipIconPainter.h"
#include "services/tips/TipStay.h"
#include "tests/services/TipFixture.h"

using namespace Engine;

namespace {

class GameTipMgrTest : public TipFixture {
 protected:
  // The returned action holds its text by value but the fixture by pointer, so it may only run
  // while the fixture is alive.
  std::function<void()> Note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }
  // The panel on screen and the title it shows, or "-".
  std::string OnScreen() const {
    // The parts are joined, so two panels visible at once give a string such as
    // "text:Oneicon:Two", which matches no expected entry.
    std::string seen;
    if (Shown(mgr->m_TextOnlyTipPanel)) seen += "text:" + mgr->m_TextOnlyTipPanel->m_Title->mText;
    if (Shown(mgr->m_TextIconTipPanel)) seen += "icon:" + mgr->m_TextIconTipPanel->m_Title->mText;
    if (Shown(mgr->m_ProgressTipPanel)) seen += "progress:" + mgr->m_ProgressTipPanel->m_Title->mText;
    return seen.empty() ? "-" : seen;
  }
};

}  // namespace

TEST_F(GameTipMgrTest, TipsQueuedTogetherAppearOneAfterAnotherInOrder) {
  game.RunFrames(1);
  GameTipMgr::AddTextTip("One", "first", Note("one done"));
  GameTipMgr::AddTextIconTip("Two", "second", "star", Note("two done"));
  GameTipMgr::AddProgressTip("Three", 0.1f, 0.2f, "giftbox", Note("three done"));
  GameTipMgr::AddTextTip("Four", "fourth");
  // Starting from "-" keeps an empty screen before the first tip out of the journal.
  std::string last = "-";
  // Ends at the eleventh entry, or after 1280 frames if the queue gets stuck. Finish actions write
  // during RunFrames, ahead of that frame's comparison, which is how "one done" can stand before
  // the "-" that follows it.
  for (int frame = 0; frame < 64 * 20 && journal.size() < 11; ++frame) {
    game.RunFrames(1);
    const std::string now = OnScreen();
    if (now != last) journal.push_back(last = now);
  }
  const std::vector<std::string> expected{"text:One",       "one done",   "-", "icon:Two",  "two done", "-",
                                          "progress:Three", "three done", "-", "text:Four", "-"};
  EXPECT_EQ(journal, expected) << "finish actions run as each panel leaves, before the next comes";
  EXPECT_TRUE(mgr->m_TipQueue.empty());
}

TEST_F(GameTipMgrTest, PanelsSlideAtTheirSpeedBetweenAboveTheEdgeAndTheirRest) {
  TextOnlyTipPanel* panel = mgr->m_TextOnlyTipPanel;
  const float h = HalfHeight(panel);
  GameTipMgr::AddTextTip("Hello", "word", Note("done"));
  game.RunFrames(1);
  ASSERT_TRUE(Shown(panel));
  EXPECT_EQ(Y(panel), h + 5) << "starts just above the top edge";
  // The wait uses exact equality, so the slide has to end on the rest position itself, not a
  // fraction past it. With h at 50 the way is 55 + 90 = 145 units, about 0.41 s at 350 units a
  // second.
  const float slideIn = SecondsUntil([&] { return Y(panel) == -1.8f * h; });
  EXPECT_NEAR(slideIn, (h + 5 + 1.8f * h) / 350, kStep);
  // The condition first holds when the panel has already moved by one frame. That step is taken
  // off the stay here and added to the slide-out below.
  const float stay = SecondsUntil([&] { return Y(panel) > -1.8f * h; }) - kStep;
  EXPECT_NEAR(stay, 2.0f, kStep) << "one word is read in 0.16 s; the stay is at least 2 s";
  const float slideOut = SecondsUntil([&] { return !Shown(panel); }) + kStep;
  EXPECT_NEAR(slideOut, 2.8f * h / 350, kStep);
  EXPECT_EQ(journal, std::vector<std::string>{"done"});
  EXPECT_GE(Y(panel), h) << "gone above the edge";
}

// A tip stays long enough to be read: a longer text stays longer, a short
// one still stays a moment, and none holds the screen for long.
TEST_F(GameTipMgrTest, ALongerTextStaysLongerWithinAFloorAndACeiling) {
  // Joins the words with single spaces, so the number of space-separated words is exactly count.
  auto words = [](int count, const std::string& word) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + word;
    return text;
  };
  const std::vector<std::string> texts{"one", words(20, "word"), words(30, "word"), words(40, "word"),
                                       words(400, "word")};
  std::vector<float> stays;
  for (const std::string& text : texts) {
    GameTipMgr::AddTextIconTip("Stay", text, "tipitem");
    stays.push_back(MeasureStay(mgr->m_TextIconTipPanel));
    // The next tip is queued only once this one is gone, so each stay is measured on its own.
    SecondsUntil([&] { return !mgr->IsShowingTip(); });
  }
  EXPECT_NEAR(stays.front(), TipStay::kMinStay, kStep) << "a word is read at once, yet the tip stays";
  // Compares 20 words with 1, 30 with 20 and 40 with 30. The last text is left out because it is
  // held against the ceiling instead.
  for (size_t i = 1; i + 1 < stays.size(); ++i) EXPECT_GT(stays[i], stays[i - 1] + kStep) << texts[i];
  EXPECT_NEAR(stays.back(), TipStay::kMaxStay, kStep) << "a page of text is cut short";
  // Chinese is read by its characters, not by spaces it does not have.
  GameTipMgr::AddTextIconTip("Stay", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", "tipitem");
  // Split at spaces, these thirty characters would be a single word and get only the floor.
  EXPECT_GT(MeasureStay(mgr->m_TextIconTipPanel), TipStay::kMinStay + kStep);
}

TEST_F(GameTipMgrTest, ProgressBarGrowsToItsEndAndTheActionRunsAfterTheSlideOut) {
  ProgressTipPanel* panel = mgr->m_ProgressTipPanel;
  const float h = HalfHeight(panel);
  // Zero marks "not run yet": the panel rests at -1.8h and is at h or higher once gone, so the
  // action cannot record a zero at either place.
  float yWhenFinished = 0;
  float barWhenFinished = 0;
  GameTipMgr::AddProgressTip("Ten levels", 0.3f, 0.4f, "giftbox", [&] {
    yWhenFinished = Y(panel);
    barWhenFinished = panel->m_Progress->GetValue();
  });
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(panel->m_Progress->GetValue(), 0.3f);
  SecondsUntil([&] { return Y(panel) == -1.8f * h; });
  // Counted from the frame in which the panel reached its rest. The extra step is the frame in
  // which the growth first shows.
  const float growStart = SecondsUntil([&] { return panel->m_Progress->GetValue() > 0.3f; });
  EXPECT_NEAR(growStart, 0.2f + kStep, kStep) << "the bar waits 0.2 s after the panel came out";
  const float grow = SecondsUntil([&] { return panel->m_Progress->GetValue() >= 0.4f; });
  // The bar fills at 0.8 of its range a second, so going from 0.3 to 0.4 takes 0.125 s.
  EXPECT_NEAR(grow, 0.1f / 0.8f, kStep);
  EXPECT_EQ(panel->m_Progress->GetValue(), 0.4f) << "exactly the end value";
  const float rest = SecondsUntil([&] { return Y(panel) > -1.8f * h; }) - kStep;
  // The wait, the growth and the remaining rest add up to one fixed stay: the growth is part of it
  // and does not lengthen it.
  EXPECT_NEAR(growStart + grow + rest, ProgressTipPanel::kStayTime, 2 * kStep);
  EXPECT_EQ(yWhenFinished, 0) << "not before it has slid away";
  SecondsUntil([&] { return !Shown(panel); });
  EXPECT_GE(yWhenFinished, h);
  EXPECT_EQ(barWhenFinished, 0.4f);
}

TEST_F(GameTipMgrTest, ATapDuringTheStaySendsTheTipAwayAndItsActionStillRuns) {
  TextOnlyTipPanel* panel = mgr->m_TextOnlyTipPanel;
  const float h = HalfHeight(panel);
  // 26 one-letter words take 4.16 s to read at 0.16 s each, so the panel is still at rest when the
  // tap comes 30 frames in.
  GameTipMgr::AddTextTip("Tap me", "a b c d e f g h i j k l m n o p q r s t u v w x y z", Note("done"));
  SecondsUntil([&] { return Shown(panel) && Y(panel) == -1.8f * h; });
  game.RunFrames(30);
  TapPanel();
  const float stayed = SecondsUntil([&] { return Y(panel) > -1.8f * h; });
  EXPECT_NEAR(stayed, kStep, kStep) << "leaves in the frame of the tap";
  // The tap only starts the slide-out; the action waits until the panel has gone.
  EXPECT_TRUE(journal.empty());
  const float slideOut = SecondsUntil([&] { return !Shown(panel); });
  EXPECT_NEAR(slideOut, 2.8f * h / 350, 2 * kStep) << "the slide is not skipped";
  EXPECT_EQ(journal, std::vector<std::string>{"done"});
}

TEST_F(GameTipMgrTest, EveryNamedIconIsPaintedAndShownAtItsNativeSize) {
  ASSERT_EQ(mgr->m_NamedIcons.size(), 5u);
  for (const char* name : {"tipitem", "star", "unlock", "panda", "giftbox"}) {
    auto it = std::find_if(mgr->m_NamedIcons.begin(), mgr->m_NamedIcons.end(),
                           [&](const GameTipMgr::NamedIcon& icon) { return icon.m_Name == name; });
    // Ends the test before the end iterator would be dereferenced below.
    ASSERT_NE(it, mgr->m_NamedIcons.end()) << name;
    ASSERT_NE(it->m_Icon, nullptr) << name;
    EXPECT_EQ(it->m_Icon->Region().width, TipIconPainter::kSize);
  }
  GameTipMgr::AddTextIconTip("Unlocked", "A new category", "unlock");
  game.RunFrames(1);
  Image* icon = mgr->m_TextIconTipPanel->m_Icon;
  EXPECT_EQ(icon->mSprite, SpriteLibrary::Shared().Find(TipIconPainter::ResourceName("unlock")));
  EXPECT_TRUE(icon->IsEnabled());
  EXPECT_EQ(icon->GetRectTransform()->mSizeDelta, (Vector2{96, 96}));
}

TEST_F(GameTipMgrTest, AMissingIconIsLoggedAndTheTipShowsWithoutOne) {
  LogCapture log;
  GameTipMgr::AddTextIconTip("T", "x", "nope");
  // Names are matched by case, so "Star" does not find "star".
  GameTipMgr::AddProgressTip("P", 0, 1, "Star");
  // Compared before a frame has run: the icon is looked up when the tip is queued, not when it is
  // shown.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"GameTipMgr.AddTextIconTip : Didfn't find named icon :nope",
                                                   "GameTipMgr.AddProgressTip : Didfn't find named icon :Star"}));
  game.RunFrames(1);
  EXPECT_TRUE(Shown(mgr->m_TextIconTipPanel));
  EXPECT_EQ(mgr->m_TextIconTipPanel->m_Icon->mSprite, nullptr);
  // The Image is switched off along with its missing sprite, so no icon left from an earlier tip
  // can stay visible.
  EXPECT_FALSE(mgr->m_TextIconTipPanel->m_Icon->IsEnabled());
}

// The panel takes ownership of the tip and runs its action inside SetTip, with no frame in
// between. A caller waiting for the action is therefore not left hanging by a tip that cannot be
// shown.
TEST_F(GameTipMgrTest, APanelGivenATipOfAnotherKindFinishesItAtOnce) {
  LogCapture log;
  auto tip = std::make_unique<ProgressTip>();
  tip->mFinishAction = Note("done");
  mgr->m_TextOnlyTipPanel->SetTip(std::move(tip));
  EXPECT_EQ(journal, std::vector<std::string>{"done"});
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"TextOnlyTipPanel.SetTip : wrong tip type:2"});
}

TEST_F(GameTipMgrTest, AShownPanelParksOneHeightAboveItsRest) {
  TextOnlyTipPanel* panel = mgr->m_TextOnlyTipPanel;
  const float rest = Y(panel);
  EXPECT_EQ(rest, -HalfHeight(panel)) << "designed flush with the top edge";
  panel->GetObject()->Show();
  // Show moves the panel by itself, before a frame runs. With a half height of 50 it goes from -50
  // to 50, just out of view above the edge.
  EXPECT_EQ(Y(panel), rest + 2 * HalfHeight(panel));
}

// Uses a bare game in place of the fixture so that mInstance stays null. The static calls have to
// accept that, and the actions are neither run at once nor kept for later: 640 frames pass without
// one.
TEST(GameTipMgrWithoutManagerTest, TipsAndTheirActionsAreDropped) {
  HeadlessGame game;
  game.BuildScene([] {});
  bool ran = false;
  GameTipMgr::AddTextTip("a", "b", [&] { ran = true; });
  GameTipMgr::AddTextIconTip("a", "b", "star", [&] { ran = true; });
  GameTipMgr::AddProgressTip("a", 0, 1, "star", [&] { ran = true; });
  game.RunFrames(64 * 10);
  EXPECT_FALSE(ran);
  EXPECT_EQ(GameTipMgr::mInstance, nullptr);
}
