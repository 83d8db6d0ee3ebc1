/*
 * Follows a level id all the way to a board view in the scene: the table record gives the board
 * type, the type picks a template, and the level's bytes fill it with blocks. Both loaders are
 * given the same bytes, so a difference between their views comes from the load itself and not
 * from the data. Static table, resource root and prefab registry are shared by the process and are
 * restored after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardText.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/LogCapture.h"
#include "game/boardview/BoardLoader.h"
#include "tests/game/BoardSceneFixture.h"
#include "tests/support/WorkingFolder.h"

using Rows = std::vector<std::string>;

namespace {

// In reading order the blocks get the ids 1 (A), 2 (red), 3 (B) and 4 (C).
const Rows kLevel = {"......", "A.....", "ARR.BB", "......", "CC....", "......"};

// Level 7 (a 6 × 6 board) in the development folder and in the packaged
// resources of a working folder of the test's own.
class BoardViewLoaderTest : public BoardSceneFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::HostEnvironment::SetResourceRoot((mFolder.Path() / "Packaged").string());
    StaticDataMgr::mInstance().Clear();
    auto record = std::make_unique<LevelData>();
    record->mID = 7;
    // Selects the template Board_6, which has to fit the six rows and columns of kLevel.
    record->mBoardType = GlobalDefine::EBoardType::Board_6;
    StaticDataMgr::mInstance().mLevelDataMap.Add(std::move(record));
    Engine::BinaryWriter bw;
    BoardFromRows(kLevel)->WriteToStream(bw);
    const std::string bytes(bw.Bytes().begin(), bw.Bytes().end());
    mFolder.Write("Assets/Resources/Levels/7.bytes", bytes);
    mFolder.Write("Packaged/Levels/7.bytes", bytes);
    // The loaders create objects, so they need a scene, if only an empty one, before they are
    // called.
    game.BuildScene([] {});
  }
  void TearDown() override {
    StaticDataMgr::mInstance().Clear();
    Engine::HostEnvironment::SetResourceRoot("");
    // Puts back the template that one test unregisters; later tests would otherwise find no
    // Board_6.
    BoardPrefabs::RegisterAll();
  }
  // Gives one flag per block in the order of mBlockDic, which the expected lists read as ids 1 to
  // 4. It looks at the renderer and not at the object, since a block waiting for its animation
  // exists with its picture switched off.
  static std::vector<bool> PicturesShown(const Board& view) {
    std::vector<bool> shown;
    for (const auto& [id, block] : view.mBlockDic) shown.push_back(block->GetSprRenderer()->IsEnabled());
    return shown;
  }

  WorkingFolder mFolder;
};

TEST_F(BoardViewLoaderTest, BothLoadersShowTheLevelAndOnlyThePackagedOneAnimates) {
  Board* fromFile = BoardLoader::LoadBoardFromFile(7);
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(DataOfBoard::BoardText::ToRows(*fromFile->mBoardData), kLevel);
  EXPECT_EQ(fromFile->GetObject()->GetName(), "Board_6");
  // The flag asks for the entrance animation. After one frame only the red block's picture is on,
  // while the board from the file shows all four.
  Board* packaged = BoardLoader::LoadBoardFromResources(7, true);
  ASSERT_NE(packaged, nullptr);
  game.RunFrames(1);
  EXPECT_EQ(PicturesShown(*fromFile), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(PicturesShown(*packaged), (std::vector<bool>{false, true, false, false})) << "the red block (id 2) at once";
}

TEST_F(BoardViewLoaderTest, MissingTableRowsAndTemplatesAreLoggedAndGiveNoView) {
  Engine::LogCapture log;
  EXPECT_EQ(BoardLoader::LoadBoardFromFile(8), nullptr);
  // Level 7 still has its record and its bytes, so it is the view alone that cannot be made.
  Engine::PrefabRegistry::Unregister("Prefabs/Boards/Board_6");
  EXPECT_EQ(BoardLoader::LoadBoardFromResources(7, false), nullptr);
  const auto texts = log.Texts();
  ASSERT_GE(texts.size(), 3u);
  // Counted from the end, because the failed load of level 8 has logged before these three and its
  // number of lines is left open.
  EXPECT_EQ(texts[texts.size() - 3], "Didn't find resource at:Prefabs/Boards/Board_6");
  EXPECT_EQ(texts[texts.size() - 2], "No prefab file named :Board_6in folder Prefabs/Boards");
  EXPECT_EQ(texts.back(), "CreateBoard game object failed :7");
  EXPECT_TRUE(log.Contains("Assets/Resources/Levels/8.bytes")) << "level 8 has no file";
}

}  // namespace
