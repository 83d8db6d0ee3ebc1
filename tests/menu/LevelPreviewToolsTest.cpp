/*
 * Checks the batch redraw of level previews and the checker that compares saved previews with
 * their level files. The tests write level files, redraw through BatchLevelTools, and judge the
 * result by saved pixels, captured log lines and the list of problems.
 */
#include <filesystem>

#include "data/tables/StaticDataMgr.h"
#include "editor/BatchLevelTools.h"
#include "engine/log/LogCapture.h"
#include "engine/sdl/PngFile.h"
#include "menu/previews/LevelPreviewChecker.h"
#include "tests/menu/PreviewFixture.h"

namespace {

class LevelPreviewToolsTest : public PreviewFixture {
 protected:
  LevelPreviewToolsTest() { mCreator->CreateScaledBlockTextures(); }

  // Reads from disk, so a test sees what was saved and not what the creator holds in memory.
  static std::optional<Engine::Texture> SavedPreview(uint16_t id) {
    return Engine::PngFile::Load(PreviewCreator::PreviewFilePath(id));
  }
};

}  // namespace

TEST_F(LevelPreviewToolsTest, RefreshAllPreviewsRedrawsEveryLevelWithAFileEvenOneDrawnBefore) {
  WriteLevel(2, *Board5());
  WriteLevel(6, *Board5());
  ASSERT_TRUE(mCreator->CreateLevelPreview(2, false));
  // The designer changes level 2 after its preview was drawn.
  WriteLevel(2, *Board5("...RR"));
  Engine::LogCapture log;
  EXPECT_EQ(BatchLevelTools::RefreshAllPreviews(), 2);
  EXPECT_EQ(log.Count("Level Preview Saved:"), 2u);
  EXPECT_FALSE(std::filesystem::exists(PreviewCreator::PreviewFilePath(1)));
  auto two = SavedPreview(2);
  ASSERT_TRUE(two);
  const Engine::Color32 red = PictureColor(7);
  // Columns are 22 pixels wide after an edge of 4: x = 5 lies in column 0, and 4 + 3 * 22 + 2 = 72
  // lies just inside column 3, where "...RR" puts its red block.
  EXPECT_NE(two->GetPixel(5, 50), red);
  EXPECT_EQ(two->GetPixel(4 + 3 * 22 + 2, 50), red) << "the red block where the file has it now";

  // The range 6 to 6 leaves level 2 out, so the running count of saved lines goes from 2 to 3.
  EXPECT_EQ(BatchLevelTools::RefreshAllPreviews(6, 6), 1);
  EXPECT_EQ(log.Count("Level Preview Saved:"), 3u);
}

TEST_F(LevelPreviewToolsTest, RefreshAllPreviewsWithoutACreatorIsAnError) {
  WriteLevel(2, *Board5());
  Engine::Object::Destroy(mCreator->GetObject());
  mGame.RunFrames(1);
  ASSERT_EQ(PreviewCreator::mInstance, nullptr);
  Engine::LogCapture log;
  EXPECT_EQ(BatchLevelTools::RefreshAllPreviews(), 0);
  EXPECT_TRUE(log.Contains("RefreshAllPreviews: no PreviewCreator"));
}

TEST_F(LevelPreviewToolsTest, TheCheckNamesMissingAndStalePreviewsOnly) {
  for (int id = 1; id <= 3; ++id) WriteLevel(static_cast<uint16_t>(id), *Board5());
  ASSERT_EQ(BatchLevelTools::RefreshAllPreviews(), 3);
  const std::string root = "Assets/Resources";
  EXPECT_EQ(LevelPreviewChecker::Check(*mCreator, StaticDataMgr::mInstance(), root), std::vector<std::string>{});

  WriteLevel(2, *Board5("...RR"));  // the board changed under its id
  std::filesystem::remove(PreviewCreator::PreviewFilePath(3));
  WriteLevel(4, *Board5());  // a new level
  // Level 1 is unchanged and stays off the list.
  EXPECT_EQ(LevelPreviewChecker::Check(*mCreator, StaticDataMgr::mInstance(), root),
            (std::vector<std::string>{
                "level 2: the preview Assets/Resources/LevelPreviews/2.png is stale: it does not show "
                "Assets/Resources/Levels/2.bytes",
                "level 3: no preview Assets/Resources/LevelPreviews/3.png",
                "level 4: no preview Assets/Resources/LevelPreviews/4.png",
            }));
  ASSERT_EQ(BatchLevelTools::RefreshAllPreviews(), 4);
  EXPECT_EQ(LevelPreviewChecker::Check(*mCreator, StaticDataMgr::mInstance(), root), std::vector<std::string>{});
}
