/*
 * Checks what happens when a board written as a code text is loaded for play. One test offers
 * codes that cannot be played, compares the error each gives, and then makes sure the level
 * already running is untouched. The other takes the running level's own code, loads it as a board
 * without a level, and follows it from Ready to Game and back through a restart.
 */
#include <gtest/gtest.h>

#include "board/BlockTemplate.h"
#include "board/PuzzleCode.h"
#include "data/catalogue/Level.h"
#include "data/tables/StringMgr.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "services/progress/GlobalData.h"
#include "tests/game/PlayFixture.h"

using DataOfBoard::BoardData;
using EBlockType = GlobalDefine::EBlockType;

namespace {

// A 6x6 board with the red block at `redCol` of the exit row and, when
// asked, a horizontal block shutting the row beyond it.
std::string CodeOf(uint8_t redCol, bool shut) {
  BoardData board(6, 6);
  const uint8_t row = board.GetExitCell()->mRow;
  board.TryAddBlockFromTemplate(*DataOfBoard::BlockTemplate::GetTemplateBlock(EBlockType::H_2, true), row, redCol, true);
  if (shut) {
    // A horizontal block slides only along its row, so it can never clear the way for a red block
    // to its left. That is what makes this board unsolvable.
    board.TryAddBlockFromTemplate(*DataOfBoard::BlockTemplate::GetTemplateBlock(EBlockType::H_2, false), row, 3, false);
  }
  board.TryAddBlockFromTemplate(*DataOfBoard::BlockTemplate::GetTemplateBlock(EBlockType::V_3, false), 0, 5, false);
  return DataOfBoard::PuzzleCode::Encode(board);
}

class CodeBoardTest : public PlayFixture {};

}  // namespace

TEST_F(CodeBoardTest, ACodeThatCannotBePlayedIsRefusedBeforeTheSceneLoads) {
  Play(3);
  const std::string code = Logic()->CurBoardCode();
  struct Case {
    std::string code;
    std::string error;
  };
  // A red block two cells long at column 4 covers columns 4 and 5, the last of a row of six, so
  // the first board is solved before a move is made.
  const Case cases[] = {
      {CodeOf(4, false), StringMgr::Get("谜题已解")},
      {CodeOf(0, true), StringMgr::Get("谜题无解")},
      {"1FF", "the board has no red block"},
  };
  // The pending load is checked with no frame run in between, so it shows that the refused call
  // itself asked for no scene.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(GameLogic::LoadBoardCode(c.code, &error)) << c.code;
    EXPECT_EQ(error, c.error) << c.code;
    EXPECT_FALSE(Engine::SceneManager::Current().HasPendingLoad()) << c.code;
  }
  game.RunFrames(5);
  EXPECT_EQ(Logic()->CurBoardCode(), code) << "the level played goes on";
  EXPECT_EQ(GameLogic::mCurLevelData->LevelID(), 3);
  EXPECT_EQ(GlobalData::sCurLevel, 3);
}

TEST_F(CodeBoardTest, ACodeBoardKnowsItsParFromTheFirstFrameAndKeepsItThroughARestart) {
  Play(3);
  const std::string code = Logic()->CurBoardCode();
  // Read before the load, while board still points into the scene of level 3. The same board
  // loaded by its code must show this number as its par.
  const size_t par = board->mBoardData->mBoardMoves->Count();
  std::string error;
  ASSERT_TRUE(GameLogic::LoadBoardCode(code, &error)) << error;
  // Both conditions are needed: with no level data set, the scene in Ready is the code board's and
  // not one of level 3.
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Ready" && !GameLogic::mCurLevelData; }, 120));
  EXPECT_EQ(State<GS_Ready>()->m_CurMovesText->mText, "0/" + std::to_string(par));
  EXPECT_EQ(GlobalData::sCurLevel, 3) << "still the level last started";

  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Game"; }, 120));
  Game()->OnRestartBtn();
  ASSERT_TRUE(game.RunUntil([] { return CurState() == "Ready"; }, 120));
  EXPECT_FALSE(GameLogic::mCurLevelData);
  // The request still holds the code, which is what lets the restart build the same board with no
  // level to read it from.
  EXPECT_EQ(Logic()->Request().mCode, code);
  EXPECT_EQ(Logic()->CurBoardCode(), code);
  EXPECT_EQ(State<GS_Ready>()->m_CurMovesText->mText, "0/" + std::to_string(par));
}
