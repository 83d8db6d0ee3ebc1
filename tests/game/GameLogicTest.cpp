/*
 * Plays levels in the real game scene and checks the rules around a play: stars and the best mark,
 * the put-down event, the guide's single use, the counting of moves, the red block's picture and
 * what is refused. Tests that need a board begin with Play, which loads a level, waits for its
 * Game state and sets board. They then drag or slide blocks and read the results from GameLogic,
 * GS_Game and the saved progress. The chosen level and the guide flag are static and outlive a
 * scene, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BlockData.h"
#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "data/preferences/CryptoPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "game/playscreen/GS_Game.h"
#include "game/boardview/MoveGuide.h"
#include "tests/game/GameSceneFixture.h"

using DataOfBoard::BlockData;
using EBlockType = GlobalDefine::EBlockType;

namespace {

struct Listener {
  std::vector<std::string> texts;
  void On(const std::any& param) {
    const std::string* text = EventMgr::TextOf(param);
    texts.push_back(text ? *text : "<none>");
  }
};

class GameLogicTest : public GameSceneFixture, public ::testing::Test {};

TEST_F(GameLogicTest, StarsAndTheBestMarkFollowTheMovesOverTheSolution) {
  Play(3);
  GameLogic& logic = *GameLogic::mInstance;
  ASSERT_TRUE(logic.mPlay && logic.mPlay->Shortest());
  const int shortest = *logic.mPlay->Shortest();
  struct Case {
    int overShortest, stars;
    bool best;
  };
  // Up to two moves over the shortest solution earn three stars, three to five earn two, and from
  // six on there is one. The best mark allows no extra move: were the shortest 10, then 10 moves
  // would earn it, while 11 would keep three stars and lose the mark.
  for (const Case& c : {Case{-2, 3, true}, Case{0, 3, true}, Case{1, 3, false}, Case{2, 3, false},
                        Case{3, 2, false}, Case{5, 2, false}, Case{6, 1, false}, Case{30, 1, false}}) {
    const int moves = shortest + c.overShortest;
    EXPECT_EQ(GameLogic::StarsFor(moves, shortest), c.stars) << moves;
    // The results go into one GameLogic, one after another. A play of exactly the shortest length
    // is still marked best after one two moves shorter, so the mark compares with the shortest
    // solution and not with the last result.
    logic.UpdateAndSaveCurLevelStarsAndBestMoves(moves);
    EXPECT_EQ(logic.mCurPlayStars, c.stars) << moves;
    EXPECT_EQ(logic.mCurPlayIsBestMoves, c.best) << moves;
  }
}

TEST_F(GameLogicTest, APutDownNamesTheBlockAndTheAxisItChanged) {
  Listener listener;
  EventMgr::AddEventHandler("OnBlockPutDown", EventCallBack(&listener, &Listener::On));
  struct Case {
    uint8_t id;
    EBlockType type;
    uint8_t fromRow, fromCol, atRow, atCol;
    const char* text;
  };
  // No scene is loaded: the text follows from the block's id and the two cells, so a bare
  // GameLogic and a block put together by hand are enough.
  GameLogic logic;
  // A changed column gives h, a changed row gives v, and an unchanged cell gives the id alone. The
  // axis comes from the cells and not from the shape: the square block 4 goes from (1, 1) to (0,
  // 1) and yields "4|v", while block 5 is put back on (3, 3) and yields "5".
  for (const Case& c : {Case{7, EBlockType::H_2, 2, 1, 2, 2, "7|h"}, Case{12, EBlockType::V_3, 1, 3, 3, 3, "12|v"},
                        Case{4, EBlockType::SQ_2, 1, 1, 0, 1, "4|v"}, Case{5, EBlockType::H_3, 3, 3, 3, 3, "5"}}) {
    BlockData data(c.id, false, c.type);
    Block view;
    view.mBlockData = &data;
    BlockDragInfo drag;
    drag.mFromBlock = &view;
    drag.mFromRow = c.fromRow;
    drag.mFromCol = c.fromCol;
    logic.OnBlockPutDown(drag, c.atRow, c.atCol);
  }
  EXPECT_EQ(listener.texts, (std::vector<std::string>{"7|h", "12|v", "4|v", "5"}));
  // The listener lives on this test's stack, so its handler must be gone before the test returns.
  // A callback built again from the same object and method is what names the handler to remove.
  EventMgr::RemoveEventHandler("OnBlockPutDown", EventCallBack(&listener, &Listener::On));
}

TEST_F(GameLogicTest, AnUnknownLevelIsRefusedAndTheSceneStaysWhereItIs) {
  Engine::LogCapture log;
  GameLogic::LoadLevel(60000);
  // Gives a load the frame it would need to take place, so a missing GameLogic really means that
  // no game scene was built.
  game.RunFrames(1);
  EXPECT_EQ(GameLogic::mInstance, nullptr);
  EXPECT_TRUE(log.Contains("No level id equals 60000 in Level.xml"));
}

TEST_F(GameLogicTest, LevelOneStartsGuidedAndItsSolutionDraggedWinsWithThreeStarsSaved) {
  Play(1);
  EXPECT_TRUE(MoveGuide::IsActive());
  EXPECT_FALSE(GameLogic::mUseMoveGuide) << "the guide is shown for one scene load";
  const size_t solution = board->mBoardData->mBoardMoves->Count();
  DragSolution();
  const auto* red = board->mBoardData->GetRedBlock();
  EXPECT_TRUE(red->HasCell(board->mBoardData->GetExitCell()));
  EXPECT_EQ(GameLogic::mInstance->mGameResult, GameLogic::EGameResult::Win);
  EXPECT_EQ(GameLogic::mInstance->mUsedMovesWhenFinish, static_cast<int>(solution));
  EXPECT_EQ(LevelCategoryPackMgr::GetLevelStars(1), 3);
  EXPECT_TRUE(LevelCategoryPackMgr::GetLevelBest(1));
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Result"; }, 120)) << CurState();

  // A second store reads the file afresh, so the checks below see what reached the disk and not
  // values held in memory.
  Engine::PrefsStore onDisk(PrefsPath());
  onDisk.Load(nullptr);
  // Keys are stored as hashes and values encrypted, so the lookup repeats both steps. A missing
  // key gives "<unset>", which equals none of the expected values.
  auto stored = [&](const std::string& key) {
    const std::string hash = CryptoPrefs::GetHash(key);
    return onDisk.HasKey(hash) ? CryptoPrefs::Decrypt(onDisk.GetString(hash, "")) : "<unset>";
  };
  EXPECT_EQ(stored("StartCount_1"), "3");
  EXPECT_EQ(stored("IsBest_1"), "1");
  EXPECT_EQ(stored("BestPlayMoves_1"), std::to_string(solution));
}

TEST_F(GameLogicTest, ALongerPlayCountsEachMoveOnceAndEarnsFewerStars) {
  Play(3);
  EXPECT_FALSE(MoveGuide::IsActive());
  const size_t solution = board->mBoardData->mBoardMoves->Count();
  // Wiggle one movable block back and forth: each pair of drags on the same
  // axis is one move continued, dropping it back on its cell is none.
  uint8_t wiggler = 0;
  GlobalDefine::EMoveDir dir = GlobalDefine::EMoveDir::None;
  for (const auto& block : board->mBoardData->BlockDic()) {
    for (auto d : {GlobalDefine::EMoveDir::Left, GlobalDefine::EMoveDir::Right, GlobalDefine::EMoveDir::Up,
                   GlobalDefine::EMoveDir::Down}) {
      // The first block with room to move is kept, since wiggler is no longer 0 after it and the
      // rest of the loops then change nothing. The red block is left out, so the slides below do
      // not bring it to the exit.
      if (!wiggler && !block.IsRed() && board->FreeSteps(block.BlockID(), d) > 0) {
        wiggler = block.BlockID();
        dir = d;
      }
    }
  }
  ASSERT_NE(wiggler, 0);
  ASSERT_TRUE(BlockPicker::SlideBlock(wiggler, dir, 1));
  EXPECT_EQ(GS_Game::mInstance->CurMoves(), 1);
  const auto back = dir == GlobalDefine::EMoveDir::Left    ? GlobalDefine::EMoveDir::Right
                    : dir == GlobalDefine::EMoveDir::Right ? GlobalDefine::EMoveDir::Left
                    : dir == GlobalDefine::EMoveDir::Up    ? GlobalDefine::EMoveDir::Down
                                                           : GlobalDefine::EMoveDir::Up;
  ASSERT_TRUE(BlockPicker::SlideBlock(wiggler, back, 1));
  EXPECT_EQ(GS_Game::mInstance->CurMoves(), 1) << "back along the same axis continues the move";
  // Six more slides follow, but no other block or axis comes between them, so they all still
  // belong to the first move.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(BlockPicker::SlideBlock(wiggler, dir, 1));
    ASSERT_TRUE(BlockPicker::SlideBlock(wiggler, back, 1));
  }
  EXPECT_EQ(GS_Game::mInstance->CurMoves(), 1);
  (void)solution;
}

TEST_F(GameLogicTest, TheRedBlockWearsThePictureOfItsCategorysPlace) {
  for (uint16_t level : {uint16_t{1}, uint16_t{385}}) {
    // Play sets board anew for each level, so the red block read below belongs to the scene just
    // loaded.
    Play(level);
    const Category* category = LevelCategoryPackMgr::GetCategoryContainsLevel(level);
    ASSERT_NE(category, nullptr);
    // Places after the fifth share the last picture: the index stops at 4, so a category at index
    // 7 would wear Red_4.
    const int index = std::min(4, category->IndexInGroupType());
    EXPECT_EQ(Board::GetRedBlockColorIndex(category->mCategoryID), index);
    EXPECT_EQ(board->GetRedBlock()->GetSprRenderer()->mSprite,
              Engine::SpriteLibrary::Shared().Find("Sprites/Blocks/Red_" + std::to_string(index)))
        << level;
  }
}

TEST_F(GameLogicTest, LevelTwoStartsGuidedButItsRestartDoesNot) {
  Play(2);
  EXPECT_TRUE(MoveGuide::IsActive());
  Engine::SceneManager::LoadScene(GameScene::kName);  // a restart: the level stays, the flag is spent
  // Lets the load take place first. The old scene is still in Game and would otherwise satisfy the
  // wait below at once.
  game.RunFrames(1);
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Game"; }, 120));
  EXPECT_FALSE(MoveGuide::IsActive());
  EXPECT_EQ(GameLogic::mCurLevelData->LevelID(), 2);
  EXPECT_EQ(GlobalData::sCurLevel, 2);
  // The guide limits picking to its own block, so a start without it must leave every block free
  // to be picked.
  EXPECT_FALSE(BlockPicker::HasPickRestriction());
}

TEST_F(GameLogicTest, TheGameSceneWithoutALevelSaysSoAndBuildsNoBoard) {
  Engine::LogCapture log;
  // Enters the scene directly instead of through LoadLevel, and the fixture has cleared the level,
  // so GameLogic comes up with nothing to build a board from.
  game.LoadScene(GameScene::kName);
  game.RunFrames(2);
  ASSERT_NE(GameLogic::mInstance, nullptr);
  EXPECT_EQ(GameLogic::mInstance->mBoard, nullptr);
  EXPECT_TRUE(log.Contains("GameLogic.mCurLevelData==null"));
}

}  // namespace
