/*
 * Plays levels in the game scene and checks what the ready and play screens do: counting and
 * undoing moves, hints, restarts, stored stars, help and pause panels, keys, screenshots,
 * advertisements and board codes. A test opens a level with Play or GameLogic::LoadLevel, slides
 * blocks through BlockPicker or calls a button's handler, then runs frames until the effect should
 * show. Timed checks count sixty frames to the second, so a 0.2 s slide takes 12. Stars, hint
 * items and the demo switch are reached through statics, so the order of the steps inside a test
 * matters.
 */
#include <filesystem>
#include <map>


#include <gtest/gtest.h>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/World.h"
#include "board/PuzzleCode.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Clipboard.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "data/tables/StringMgr.h"
#include "game/playscreen/HelpPanel.h"
#include "game/boardview/MoveGuide.h"
#include "game/playscreen/PanelMotion.h"
#include "game/playscreen/PauseUI.h"
#include "rewards/ads/DemoAdCard.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "rewards/gifts/OnlineTimeRewardPrefab.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"
#include "services/scene/controls/ScreenCapture.h"
#include "tests/game/PlayFixture.h"
#include "tests/support/CalendarTime.h"
#include "tests/support/TempFolder.h"

using Dir = GlobalDefine::EMoveDir;

namespace {

class PlayStateTest : public PlayFixture {};

// Counts how often an event reaches it and ignores the payload. A handler made from it holds its
// address, so it has to be removed before the counter goes out of scope.
struct Counter {
  int count = 0;
  void On(const std::any&) { ++count; }
};

}  // namespace

// Level 3: block 3 and block 2 go up two cells each, then the red block 1
// slides three cells right to the exit.
TEST_F(PlayStateTest, UndoStepsBackOneCountedMoveWithAllItsContinuations) {
  Play(3);
  const auto start = Snapshot();
  Game()->OnUndoBtn();
  EXPECT_EQ(Game()->CurMoves(), 0) << "nothing to undo at the start";
  // The starting board is itself the first entry of the history, so a size of one means there is
  // no move to take back.
  EXPECT_EQ(Logic()->mPlay->History().size(), 1u);

  // Block 3's two cells are split into two slides on purpose: the first opens a counted move, the
  // second continues it.
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 1));
  // The history keeps the board of a move's first put-down; its
  // continuations change neither the count nor the history.
  const auto afterFirst = Snapshot();
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 1));
  EXPECT_EQ(Game()->CurMoves(), 1) << "the same block on the same axis continues its move";
  // A different block opens a new move, so three slides make two counted moves; the heading sets
  // them against the shortest solution, 2/3.
  ASSERT_TRUE(BlockPicker::SlideBlock(2, Dir::Up, 2));
  EXPECT_EQ(Game()->CurMoves(), 2);
  EXPECT_EQ(Game()->m_CurMovesText->mText, "2/3");

  // This takes back block 2 and also block 3's second cell, because the history stored move 1
  // after its first cell. Block 3 now stands one cell up, not two.
  Game()->OnUndoBtn();
  EXPECT_TRUE(Snapshot()->IsEqual(*afterFirst)) << "the board of the first move";
  EXPECT_EQ(Game()->CurMoves(), 1);
  EXPECT_EQ(Game()->m_CurMovesText->mText, "1/3");
  Game()->OnUndoBtn();
  EXPECT_TRUE(Snapshot()->IsEqual(*start)) << "undoing the first move returns the start, both drags of it";
  EXPECT_EQ(Game()->CurMoves(), 0);
  Game()->OnUndoBtn();
  EXPECT_EQ(Game()->CurMoves(), 0) << "never below 0";

  // Block 3 made the move that was just undone. If it were still remembered as the last block
  // moved, this slide would pass for a continuation and the count would stay at 0.
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 2));
  EXPECT_EQ(Game()->CurMoves(), 1) << "after an undo the same block's move counts again";
}

// The undo falls between the winning slide and the entry of the Result state, while the board can
// still be reached. It may change neither board nor count, because the moves used are reported
// after the win.
TEST_F(PlayStateTest, AWonLevelCannotBeUndone) {
  Play(3);
  SlideSolution();
  const auto won = Snapshot();
  EXPECT_EQ(Game()->CurMoves(), 3);
  Game()->OnUndoBtn();
  EXPECT_EQ(Game()->CurMoves(), 3);
  EXPECT_TRUE(Snapshot()->IsEqual(*won));
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Result"; }, 240));
  EXPECT_EQ(Logic()->mUsedMovesWhenFinish, 3);
}

TEST_F(PlayStateTest, EveryCountedMovePastTheSolutionButAWinningOneAsksForTheHintsGlow) {
  Play(3);
  Counter over;
  // The handler is registered after Play, so only events from this play are counted.
  EventMgr::AddEventHandler("MoveCountOverBestMoves", EventCallBack(&over, &Counter::On));
  // Neighbouring entries name different blocks, so each slide is a new move. The shortest solution
  // has 3 moves: moves 1 to 3 stay silent, move 4 is the first past it and move 5 the second,
  // which gives 0, 0, 0, 1, 2.
  const std::pair<uint8_t, Dir> moves[] = {{3, Dir::Up}, {2, Dir::Up}, {3, Dir::Up}, {2, Dir::Up}, {3, Dir::Down}};
  const int expected[] = {0, 0, 0, 1, 2};
  for (size_t i = 0; i < std::size(moves); ++i) {
    ASSERT_TRUE(BlockPicker::SlideBlock(moves[i].first, moves[i].second, 1)) << i;
    EXPECT_EQ(over.count, expected[i]) << "after move " << i + 1;
  }
  // Move 5 took block 3 down; going back up is the same block on the same axis, so the count stays
  // at 5 and no event is fired. It also clears the way for the red block.
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 1));
  EXPECT_EQ(over.count, 2) << "block 3 back up continues its move";
  ASSERT_TRUE(BlockPicker::SlideBlock(1, Dir::Right, 3));
  EXPECT_EQ(Game()->CurMoves(), 6);
  EXPECT_EQ(over.count, 2) << "the sixth move won: no glow for it";
  // Removal is given an equal callback built from the same object and method, not the one
  // registered above.
  EventMgr::RemoveEventHandler("MoveCountOverBestMoves", EventCallBack(&over, &Counter::On));
}

TEST_F(PlayStateTest, RestartReloadsTheScene) {
  Play(3);
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 2));
  // The reference turns false once the object is destroyed, which shows that the old scene is
  // really gone and not merely reset.
  const Engine::Ref<Engine::Object> played = Game()->GetObject()->GetRef();
  Game()->OnRestartBtn();
  // The order of the conditions matters: the old play must be gone and a new one present before
  // its move count is read.
  ASSERT_TRUE(game.RunUntil([&] { return !played && CurState() == "Game" && Game() && Game()->CurMoves() == 0; }, 120));
  EXPECT_FALSE(MoveGuide::IsActive());
}

TEST_F(PlayStateTest, AHintOnTheSolutionsPathGuidesOnFromThereWithoutARestart) {
  Play(3);
  // Spends the stored hints until UseTipItem answers false, so the counts below start from 0.
  while (GlobalData::UseTipItem()) {
  }
  Game()->OnUseTipBtn();
  game.RunFrames(3);
  EXPECT_FALSE(MoveGuide::IsActive()) << "no items and no video: nothing happens";

  GlobalData::AddTipItem(2, GlobalData::EItemSource::Default);
  // One move of the stored solution leaves the board on its path, so the hint can go on from move
  // 2 without a search. Of the two items added one is spent and one remains.
  SlideSolution(1);
  const Engine::Ref<Engine::Object> played = Game()->GetObject()->GetRef();
  Game()->OnUseTipBtn();
  EXPECT_EQ(GlobalData::TipItemCount(), 1);
  ASSERT_TRUE(MoveGuide::IsActive());
  ASSERT_NE(MoveGuide::mInstance->CurrentMove(), nullptr);
  EXPECT_EQ(*MoveGuide::mInstance->CurrentMove(), Solution()[1]) << "the guide goes on with the second move";
  Game()->OnUseTipBtn();
  EXPECT_EQ(GlobalData::TipItemCount(), 1) << "no hint while the guide runs";
  // The refused undo is recognised by its log line, so the capture has to exist before the button
  // is pressed.
  Engine::LogCapture log;
  Game()->OnUndoBtn();
  EXPECT_TRUE(log.Contains("提示模式不能回退"));

  // Starts at 1 because move 0 was played before the hint. Playing it again would be a different
  // slide from the one the guide waits for.
  for (size_t i = 1; i < Solution().size(); ++i) {
    ASSERT_TRUE(BlockPicker::SlideBlock(Solution()[i].mBlockID, Solution()[i].mMoveDir, Solution()[i].mStep));
  }
  game.RunFrames(2);
  // The win alone would not tell a continued play from a reloaded one; the old object still being
  // alive does, and so do the 3 moves, which include the one before the hint.
  EXPECT_TRUE(played) << "the same play, not a restart";
  EXPECT_EQ(Logic()->mGameResult, GameLogic::EGameResult::Win);
  EXPECT_EQ(Logic()->mUsedMovesWhenFinish, 3);
}

TEST_F(PlayStateTest, AHintOffThePathIsSearchedFromTheBoardAndGuidesAShortestWayOn) {
  Play(3);
  GlobalData::AddTipItem(2, GlobalData::EItemSource::Default);
  const int items = GlobalData::TipItemCount();
  // Off the path: block 2 first (the solution moves block 3 first), then
  // block 3 only one cell.
  ASSERT_TRUE(BlockPicker::SlideBlock(2, Dir::Up, 1));
  // Both blocks now stand one cell up, a board the stored solution does not pass through, so the
  // stored moves cannot simply be followed.
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 1));
  ASSERT_EQ(Game()->CurMoves(), 2);
  Game()->OnUseTipBtn();
  EXPECT_TRUE(Game()->IsHintCalculating());
  EXPECT_TRUE(Game()->m_HintCalculating->IsShownSelf());
  // A second press during the search must neither start another one nor take an item.
  Game()->OnUseTipBtn();
  EXPECT_EQ(GlobalData::TipItemCount(), items) << "the item is spent when the guide shows";
  // The search result arrives some time after the press, so the test waits for the guide itself
  // instead of a fixed number of frames.
  ASSERT_TRUE(game.RunUntilWorkers([] { return MoveGuide::IsActive(); }));
  EXPECT_FALSE(Game()->m_HintCalculating->IsShownSelf());
  EXPECT_EQ(GlobalData::TipItemCount(), items - 1);

  // Following the guide wins from here in the fewest moves: blocks 2 and 3
  // up one more cell each, then the red block out.
  int guided = 0;
  // Zero stands for no guided move yet; the blocks moved here have the ids 1, 2 and 3.
  uint8_t firstGuided = 0;
  while (const auto* move = MoveGuide::mInstance->CurrentMove()) {
    // The win is checked before the move is played, so the loop ends there even if the guide still
    // holds a move.
    if (Logic()->mGameResult == GameLogic::EGameResult::Win) break;
    if (!firstGuided) firstGuided = move->mBlockID;
    ASSERT_TRUE(BlockPicker::SlideBlock(move->mBlockID, move->mMoveDir, move->mStep));
    ++guided;
    // A guide that never reached the win would keep the loop running; the bound turns that into a
    // failure.
    ASSERT_LT(guided, 10);
  }
  EXPECT_EQ(Logic()->mGameResult, GameLogic::EGameResult::Win);
  EXPECT_EQ(guided, 3);
  // The moves before the hint still count; block 3 going on up continues
  // the last of them.
  EXPECT_EQ(Logic()->mUsedMovesWhenFinish, 2 + guided - (firstGuided == 3 ? 1 : 0));
}

TEST_F(PlayStateTest, LeavingTheLevelCancelsAHintSearch) {
  Play(3);
  GlobalData::AddTipItem(1, GlobalData::EItemSource::Default);
  const int items = GlobalData::TipItemCount();
  // Block 2 first is off the stored path, which forces a search and gives the restart something to
  // cancel.
  ASSERT_TRUE(BlockPicker::SlideBlock(2, Dir::Up, 1));
  Game()->OnUseTipBtn();
  ASSERT_TRUE(Game()->IsHintCalculating());
  const Engine::Ref<Engine::Object> played = Game()->GetObject()->GetRef();
  Game()->OnRestartBtn();
  ASSERT_TRUE(game.RunUntil([&] { return !played && CurState() == "Game"; }, 120));
  // Gives a late search result half a second to arrive. If it still reached the new play, a guide
  // would show there and an item would be gone.
  game.RunFrames(30);
  EXPECT_FALSE(MoveGuide::IsActive());
  EXPECT_EQ(GlobalData::TipItemCount(), items);
  EXPECT_FALSE(Game()->IsHintCalculating());
}

TEST_F(PlayStateTest, WithoutItemsAWatchedVideoGivesOneHint) {
  Play(3);
  while (GlobalData::UseTipItem()) {
  }
  // Without an item the hint button turns to the video, so one has to be on offer before the
  // press.
  auto video = OfferVideos();
  Game()->OnUseTipBtn();
  EXPECT_EQ(video->shown, 1);
  // The test plays the part of the advertisement here. The callback is empty until ShowAwardedAd
  // has stored it, so the check that the video was shown comes first.
  video->succ();
  game.RunFrames(1);
  EXPECT_EQ(GlobalData::TipItemCount(), 1);
  EXPECT_EQ(CurState(), "Game") << "the play goes on";
}

TEST_F(PlayStateTest, TheReadyScreenShowsTheStoredResult) {
  const struct {
    int stars;
    bool best;
    std::vector<bool> shown;
  } cases[] = {{0, false, {false, false, false}}, {2, false, {true, true, false}}, {3, true, {true, true, true}}};
  for (const auto& c : cases) {
    // Overwrites the stored result of level 3 for each case: 3 moves with the best mark, 9 without
    // it.
    LevelCategoryPackMgr::SetLevelStars(3, c.stars, c.best ? 3 : 9, c.best, false);
    GameLogic::LoadLevel(3);
    game.RunFrames(1);
    ASSERT_TRUE(game.RunUntil([] { return CurState() == "Ready"; }, 10));
    auto* ready = State<GS_Ready>();
    ASSERT_NE(ready, nullptr);
    std::vector<bool> shown;
    // Stars fill from the left on this screen, so two stars light the first and second, whereas
    // the win screen lights the outer two.
    for (auto* star : ready->m_Stars) shown.push_back(star->IsShownSelf());
    EXPECT_EQ(shown, c.shown) << c.stars;
    EXPECT_EQ(ready->m_Crown->IsShownSelf(), c.best);
    EXPECT_EQ(ready->m_MiddleStarBg->IsShownSelf(), !c.best);
    EXPECT_EQ(ready->m_LevelText->mText, "Level 3");
    EXPECT_EQ(ready->m_CurMovesText->mText, "0/3");
    EXPECT_TRUE(ready->m_ReadyUI->IsShownInHierarchy());
    // The checks above run no frames, so the time is measured from the frame on which Ready was
    // first seen. The tolerance is three frames, 0.05 s.
    EXPECT_NEAR(SecondsUntil([] { return CurState() == "Game"; }), GS_Ready::kReadySeconds, 3.0 / 60);
  }
}

// Stars in reach, shortest solution 3: three up to 5 moves, two up to 8,
// one from 9; an undo gives a lost star back. The stored perfect result
// shown while ready gives way to them.
TEST_F(PlayStateTest, TheHeadingsStarsShowWhatAWinFromHereWouldEarn) {
  // A perfect result is stored first, so that the crown and stars of the ready screen are there to
  // be replaced when play begins.
  LevelCategoryPackMgr::SetLevelStars(3, 3, 3, true, false);
  Play(3);
  auto lit = [] {
    int n = 0;
    for (auto* star : Game()->m_Stars) n += star->IsShownSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lit(), 3);
  EXPECT_FALSE(Game()->m_Crown->IsShownSelf()) << "the crown waits for the win";
  EXPECT_TRUE(Game()->m_MiddleStarBg->IsShownSelf());
  // Holds just the first move and both sides of each border: 5 moves still earn three stars and 6
  // earn two, 8 still earn two and 9 earn one.
  const std::map<int, int> expected{{1, 3}, {5, 3}, {6, 2}, {8, 2}, {9, 1}};
  for (int move = 1; move <= 9; ++move) {
    // Blocks 3 and 2 in turn, up and then down again: each slide a new move.
    const uint8_t block = move % 2 ? 3 : 2;
    // The direction changes after every second move. Moves 1 and 2 give 2/2 = 1 and 3/2 = 1, odd,
    // so up; moves 3 and 4 give 2, even, so down; move 5 gives 3 and goes up again. Blocks 3 and 2
    // thus shuttle one cell without reaching the win.
    const Dir dir = (move + 1) / 2 % 2 ? Dir::Up : Dir::Down;
    ASSERT_TRUE(BlockPicker::SlideBlock(block, dir, 1)) << move;
    ASSERT_EQ(Game()->CurMoves(), move);
    if (expected.contains(move)) {
      EXPECT_EQ(lit(), expected.at(move)) << move << " moves";
    }
  }
  Game()->OnUndoBtn();
  EXPECT_EQ(lit(), 2) << "back at 8 moves";
  EXPECT_TRUE(Game()->m_Stars[0]->IsShownSelf() && Game()->m_Stars[1]->IsShownSelf()) << "lit from the left";
}

TEST_F(PlayStateTest, TheRedBlocksPointerStartsOnItAndSlidesRight) {
  GameLogic::LoadLevel(3);
  game.RunFrames(1);
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Ready"; }, 10));
  auto* ready = State<GS_Ready>();
  Engine::Object* pointer = ready->m_RedblockMoveTip;
  // The red block's position is kept as the reference, because the pointer starts on it and then
  // moves away.
  const Engine::Vector3 red = GameLogic::mInstance->mBoard->GetRedBlock()->GetObject()->GetPosition();
  EXPECT_TRUE(pointer->IsShownSelf());
  EXPECT_FLOAT_EQ(pointer->GetPosition().x, red.x);
  EXPECT_FLOAT_EQ(pointer->GetPosition().y, red.y);
  EXPECT_EQ(pointer->GetWorldScale(), GameLogic::mInstance->mBoard->GetRedBlock()->GetObject()->GetWorldScale());
  // Fifty-five frames are just under the one second wait, so the pointer must not have moved yet;
  // the 65 after them bring the total to two seconds, enough for the slide and the hiding.
  game.RunFrames(55);
  EXPECT_FLOAT_EQ(pointer->GetPosition().x, red.x) << "waits a second";
  game.RunFrames(60 + 5);
  EXPECT_FALSE(pointer->IsShownSelf()) << "gone once it has moved 8 units right";
}

TEST_F(PlayStateTest, TheHelpPanelComesOnLevelFiveOnlyWhileItHasNoStars) {
  // Zero stars come first and show the panel; the second pass stores one star for the same level,
  // and the panel has to stay away.
  for (int stars : {0, 1}) {
    LevelCategoryPackMgr::SetLevelStars(5, stars, 30, false, false);
    GameLogic::LoadLevel(5);
    game.RunFrames(1);
    ASSERT_TRUE(game.RunUntil([] { return CurState() == "Ready"; }, 10));
    Engine::Object* help = State<GS_Ready>()->m_HelpUI;
    EXPECT_FALSE(help->IsShownSelf());
    // The panel is still hidden when Ready begins and comes about half a second later, 30 frames;
    // one more gets past the border.
    game.RunFrames(31);
    EXPECT_EQ(help->IsShownSelf(), stars == 0) << stars;
    if (stars != 0) continue;
    EXPECT_TRUE(State<GS_Ready>()->m_HelpBasics->IsShownSelf());
    EXPECT_FALSE(State<GS_Ready>()->m_HelpSquares->IsShownSelf()) << "no square on the board yet";
    auto* panel = Engine::Object::FindObjectOfType<HelpPanel>();
    game.RunFrames(16);
    EXPECT_EQ(PanelMotion::PositionOf(panel->GetObject()), panel->mInitPos) << "dropped in";
    panel->OnCloseBtn();
    // Eleven frames end just before the 0.2 s slide is over, at 12, and two more end just after
    // it. Hiding the parent at once would cut the slide off.
    game.RunFrames(11);
    EXPECT_TRUE(help->IsShownSelf());
    game.RunFrames(2);
    EXPECT_FALSE(help->IsShownSelf()) << "its parent hides after the 0.2 s slide";
  }
}

// Level 109 is the first with square blocks; the lesson comes there once,
// not on a board without squares and not on the next visit.
TEST_F(PlayStateTest, TheSquaresLessonComesOnceOnTheFirstBoardWithASquare) {
  // The order is part of the test: level 109 is visited twice, and the second visit must find the
  // lesson already given.
  const struct {
    uint16_t level;
    bool lesson;
  } visits[] = {{3, false}, {109, true}, {109, false}};
  for (const auto& visit : visits) {
    GameLogic::LoadLevel(visit.level);
    game.RunFrames(1);
    ASSERT_TRUE(game.RunUntil([] { return CurState() == "Ready"; }, 10));
    game.RunFrames(31);
    auto* ready = State<GS_Ready>();
    EXPECT_EQ(ready->m_HelpUI->IsShownSelf(), visit.lesson) << visit.level;
    if (!visit.lesson) continue;
    EXPECT_TRUE(ready->m_HelpSquares->IsShownSelf());
    EXPECT_FALSE(ready->m_HelpBasics->IsShownSelf());
    // Closes the lesson and lets its slide finish before the next level is loaded.
    Engine::Object::FindObjectOfType<HelpPanel>()->OnCloseBtn();
    game.RunFrames(20);
  }
}

TEST_F(PlayStateTest, ThePausePanelDropsInAndEachButtonWaitsForItsSlideOut) {
  Play(3);
  auto* pause = Game()->m_PauseUI->GetComponent<PauseUI>();
  EXPECT_FALSE(Game()->m_PauseUI->IsShownSelf()) << "hidden from the start";
  Game()->OnPauseBtn();
  game.RunFrames(1);
  EXPECT_TRUE(Game()->m_PauseUI->IsShownSelf());
  const Engine::Vector3 rest = pause->mInitPos;
  // The landing check below compares with this position, which would say little if it had been
  // left at zero.
  ASSERT_NE(rest, Engine::Vector3::Zero());
  game.RunFrames(16);
  EXPECT_EQ(PanelMotion::PositionOf(pause->m_PausePanel), rest) << "landed after 0.25 s";
  EXPECT_FALSE(pause->m_WatchAdBtn->mInteractable) << "no video to watch";
  EXPECT_EQ(pause->m_WatchAdLabel->mText, StringMgr::Get("视频不可用")) << "and it says so";

  pause->OnContinueBtn();
  game.RunFrames(11);
  EXPECT_TRUE(Game()->m_PauseUI->IsShownSelf());
  game.RunFrames(2);
  EXPECT_FALSE(Game()->m_PauseUI->IsShownSelf()) << "hidden 0.2 s later";

  // The panel is opened a second time with a video in the slot, and its watch button must now be
  // enabled and labelled for it.
  OfferVideos();
  Game()->OnPauseBtn();
  game.RunFrames(1);
  EXPECT_TRUE(pause->m_WatchAdBtn->mInteractable);
  EXPECT_EQ(pause->m_WatchAdLabel->mText, StringMgr::Get("暂停看视频"));
  const int hints = GlobalData::TipItemCount();
  pause->OnWatchAdBtn();
  // The slot holds the general interface; the cast is valid because OfferVideos put a TestVideo
  // there. Watching from the pause panel earns two hints, the hint button's video one.
  std::static_pointer_cast<TestVideo>(AdManager::mInstance->mCurAwardedAdMgr)->succ();
  game.RunFrames(1);
  EXPECT_EQ(GlobalData::TipItemCount(), hints + 2);

  pause->OnReturnMenuBtn();
  // The scene changes only after the panel's 0.2 s slide, so 14 frames leave two to spare.
  game.RunFrames(14);
  EXPECT_EQ(game.GetWorld().Scenes().GetActiveSceneName(), "Menu");
  EXPECT_TRUE(MenuReturn::sReturnFromGame) << "the menu opens where the player was";
}

TEST_F(PlayStateTest, TheKeysDoWhatTheButtonsDo) {
  Play(3);
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 2));
  ASSERT_TRUE(BlockPicker::SlideBlock(2, Dir::Up, 2));
  game.PressKey("Backspace");
  EXPECT_EQ(Game()->CurMoves(), 1);
  game.PressKeys({"Left Ctrl", "Z"});
  EXPECT_EQ(Game()->CurMoves(), 0);
  game.PressKey("Z");
  game.PressKey("Escape");
  EXPECT_TRUE(Game()->m_PauseUI->IsShownSelf());
  game.PressKey("Backspace");
  game.PressKey("Escape");
  game.RunFrames(14);
  EXPECT_FALSE(Game()->m_PauseUI->IsShownSelf()) << "Escape closes the pause panel";
  // Makes a counted move, so that the 0 read after the restart is a real change.
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 2));
  // A new play may take the old one's address: its object tells them apart.
  const Engine::Ref<Engine::Object> before = Game()->GetObject()->GetRef();
  game.PressKey("R");
  ASSERT_TRUE(game.RunUntil([&] { return !before && Game() && CurState() == "Game"; }, 120));
  EXPECT_EQ(Game()->CurMoves(), 0);
  // The hint key needs an item to spend, as no video is on offer; on the untouched board the guide
  // can start at the first move.
  GlobalData::AddTipItem(1, GlobalData::EItemSource::Default);
  game.PressKey("H");
  ASSERT_TRUE(game.RunUntil([] { return MoveGuide::IsActive() && CurState() == "Game"; }, 120));
}

TEST_F(PlayStateTest, NoKeyReachesTheLevelWhileTheFloatingGiftsPanelIsOpen) {
  Play(3);
  // The floating gift as the game's keep-alive services carry it.
  OnlineTimeRewardMgr* gifts = nullptr;
  Engine::World::Current()->Construct([&] { gifts = OnlineTimeRewardPrefab::Create(nullptr); });
  game.RunFrames(2);
  ASSERT_NE(gifts, nullptr);
  gifts->OnClickTimeRewardMainBtn();
  game.RunFrames(2);
  ASSERT_TRUE(OnlineTimeRewardMgr::IsPanelOpen());
  GS_Game* before = Game();
  game.PressKey("Escape");
  game.PressKey("R");
  // Half a second gives a restart or pause that slipped past the open panel time to show.
  game.RunFrames(30);
  ASSERT_EQ(Game(), before) << "no restart behind the gift boxes";
  EXPECT_FALSE(Game()->m_PauseUI->IsShownSelf()) << "no pause behind the gift boxes";
  gifts->OnCloseChooseGiftPanelBtn();
  // The panel may still count as open while it closes, and keys are held back until then, so
  // Escape is pressed only after this wait.
  ASSERT_TRUE(game.RunUntil([] { return !OnlineTimeRewardMgr::IsPanelOpen(); }, 60));
  game.PressKey("Escape");
  EXPECT_TRUE(Game()->m_PauseUI->IsShownSelf()) << "the keys come back with the panel gone";
}

// Hours are folded to twelve with no mark for morning or afternoon: 14 becomes 02, 0 becomes 12,
// while 12 and 11 stay as they are.
TEST_F(PlayStateTest, ScreenshotsAreNamedByTheLocalTimeOnTheTwelveHourClock) {
  EXPECT_EQ(GS_Game::ScreenShotName(CalendarTime(2024, 5, 2, 14, 3, 9)), "SC_20240502020309");
  EXPECT_EQ(GS_Game::ScreenShotName(CalendarTime(2024, 12, 31, 0, 0, 0)), "SC_20241231120000");
  EXPECT_EQ(GS_Game::ScreenShotName(CalendarTime(2025, 1, 1, 12, 59, 59)), "SC_20250101125959");
  EXPECT_EQ(GS_Game::ScreenShotName(CalendarTime(2025, 1, 1, 11, 5, 0)), "SC_20250101110500");
}

TEST_F(PlayStateTest, TheCameraButtonSavesTheScreenNamedByTheTime) {
  Engine::OffscreenRenderer renderer(game.Backend());
  TempFolder pictures;
  Play(3);
  ASSERT_NE(ScreenCapture::mInstance, nullptr);
  ScreenCapture::mInstance->mFilePath = pictures.Path().string() + "/Shunt/";
  // A fixed clock makes the file name predictable: 14:03:09 gives 020309. It is a static, so it is
  // put back to null once the picture is taken.
  AdManager::sLocalNow = [] { return CalendarTime(2024, 5, 2, 14, 3, 9); };
  Engine::LogCapture log;
  Game()->OnTakeScreenShot();
  game.RunFrames(2);
  AdManager::sLocalNow = nullptr;
  const std::string path = pictures.Path().string() + "/Shunt/SC_20240502020309.png";
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(log.Contains("Screenshot Saved:" + path));
}

TEST_F(PlayStateTest, TheDemoBannerLeavesTheCaptionsOfTheBottomButtonsReadable) {
  // The switch is set before Play so that the scene opens with the demo banner, and cleared right
  // after, because it is shared by the whole program.
  AdManager::sUseDemoAds = true;
  Play(3);
  AdManager::sUseDemoAds = false;
  game.RunFrames(2);
  Engine::Object* banner = Engine::Object::Find("Banner");
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->IsShownInHierarchy());
  const Engine::Rect strip = banner->GetComponent<Engine::RectTransform>()->GetCanvasRect();
  for (const char* name : {"UndoBtn", "RestartBtn"}) {
    Engine::Object* caption = Engine::Object::Find(name)->FindChild("Caption");
    ASSERT_NE(caption, nullptr) << name;
    // Canvas y grows upwards: y is the caption's lower edge and yMax the banner's upper one, so
    // touching is allowed and overlapping is not.
    EXPECT_GE(caption->GetComponent<Engine::RectTransform>()->GetCanvasRect().y, strip.yMax()) << name;
  }
}

TEST_F(PlayStateTest, EscapeClosesTheDemoVideoAndNothingBeneathIt) {
  AdManager::sUseDemoAds = true;
  Play(3);
  AdManager::sUseDemoAds = false;
  game.PressKey("Escape");
  game.RunFrames(20);
  ASSERT_TRUE(Game()->m_PauseUI->IsShownSelf());
  auto* pause = Engine::Object::FindObjectOfType<PauseUI>();
  ASSERT_NE(pause, nullptr);
  const int hints = GlobalData::TipItemCount();
  pause->OnWatchAdBtn();
  game.RunFrames(2);
  ASSERT_NE(DemoAdCard::FullScreenShown(), nullptr);
  game.PressKey("Escape");
  game.RunFrames(20);
  EXPECT_EQ(DemoAdCard::FullScreenShown(), nullptr) << "Escape closes the card";
  EXPECT_TRUE(Game()->m_PauseUI->IsShownSelf()) << "and leaves the pause panel under it alone";
  // Six more seconds would bring out a reward that was still running on a timer after the card had
  // closed.
  game.RunFrames(60 * 6);
  EXPECT_EQ(GlobalData::TipItemCount(), hints) << "a video closed early gives nothing";
}

TEST_F(PlayStateTest, ThePausePanelShowsTheBoardsCodeAndCopiesItForAnotherPlay) {
  Play(3);
  // The code is taken before the slide, so a panel that encoded the moved board would show
  // something else.
  const std::string code = DataOfBoard::PuzzleCode::Encode(*board->mBoardData);
  ASSERT_TRUE(BlockPicker::SlideBlock(3, Dir::Up, 1));
  Game()->OnPauseBtn();
  game.RunFrames(2);
  auto* pause = State<PauseUI>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->m_CodeText->mText, code) << "the code of the level's start, not of the board now";
  pause->OnCopyCodeBtn();
  EXPECT_EQ(Engine::Clipboard::Text(), code);

  std::string error;
  ASSERT_TRUE(GameLogic::LoadBoardCode(Engine::Clipboard::Text(), &error)) << error;
  // The old play is also in the Game state, so the state alone proves nothing. A board loaded from
  // a code has no level data, and that marks the new play.
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Game" && GameLogic::mCurLevelData == nullptr; }, 120));
  EXPECT_EQ(Logic()->CurBoardCode(), code);
  // A refused code answers false and leaves its reason in the string.
  EXPECT_FALSE(GameLogic::LoadBoardCode("1FF", &error));
  EXPECT_EQ(error, "the board has no red block");
}
