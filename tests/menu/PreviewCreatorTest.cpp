/*
 * Checks how level previews are drawn, cached, saved and queued by reading single pixels. The
 * source pictures are each of one colour, so a pixel's colour tells which picture was stamped and
 * an edge pixel tells where. A test that wants a drawn picture first calls
 * CreateScaledBlockTextures; a board, given directly or read from a level file, is then stamped
 * from the scaled pictures, and a level's finished preview goes into the cache. The two background
 * tests instead run frames and watch what the creator does on its own clock.
 */
#include <filesystem>
#include <fstream>

#include "engine/log/LogCapture.h"
#include "engine/sdl/PngFile.h"
#include "services/progress/GlobalData.h"
#include "tests/menu/PreviewFixture.h"

using Engine::Color32;
using EBlockType = GlobalDefine::EBlockType;

namespace {

constexpr Color32 kClear{0, 0, 0, 0};

class PreviewCreatorTest : public PreviewFixture {};

}  // namespace

TEST_F(PreviewCreatorTest, StampsEachBlockAtItsBottomLeftCellAndKeepsTheMarginClear) {
  mCreator->CreateScaledBlockTextures();
  // 6 x 6: one cell is 19 pixels; pixel rows count from the bottom.
  auto board = BoardFromRows({"....AA", "...B..", "RR.B..", "...B..", "....CC", "DD..CC"});
  auto preview = mCreator->CreateLevelPreview(board.get(), 1);
  ASSERT_TRUE(preview);
  const Engine::Texture& image = *preview->GetTexture();
  // Six cells of 19 pixels make 114, and a margin of 4 on each side makes 122. A block starts at x
  // = 4 + 19 × column and y = 4 + 19 × (5 - its lowest row), so B in column 3 with its lowest cell
  // in row 3 starts at (61, 42).
  ASSERT_EQ(image.Width(), 122);
  ASSERT_EQ(image.Height(), 122);
  struct Pin {
    int x, y;
    Color32 color;
  };
  // The indices follow the picture order of SolidPictures: seven block types first, then the reds
  // from 7 on.
  const Color32 h2 = PictureColor(0), v3 = PictureColor(4), sq = PictureColor(6), red = PictureColor(7);
  // The pins take the first and last pixel of each block and, beside most of them, a pixel just
  // outside, so that a shift or a wrong size of a single pixel fails.
  const Pin pins[] = {
      {4, 4, h2},     {41, 22, h2},    {42, 4, kClear},   // D: row 5, column 0 → (4, 4), 38 × 19
      {80, 99, h2},   {117, 117, h2},  {79, 99, kClear},  // A: row 0, column 4 → (80, 99)
      {61, 42, v3},   {79, 98, v3},    {61, 41, kClear},  // B: rows 1-3, column 3 → (61, 42), 19 × 57
      {80, 4, sq},    {117, 41, sq},                      // C: rows 4-5, columns 4-5 → (80, 4)
      {4, 61, red},   {41, 79, red},   {42, 61, kClear},  // R: row 2, columns 0-1 → (4, 61)
      {0, 0, kClear}, {3, 60, kClear}, {121, 121, kClear}, {118, 117, kClear}, {60, 118, kClear},
  };
  for (const Pin& pin : pins) {
    EXPECT_EQ(image.GetPixel(pin.x, pin.y), pin.color) << "(" << pin.x << ", " << pin.y << ")";
  }
}

TEST_F(PreviewCreatorTest, ScalesOneSourceCellToOneBoardCellForEverySize) {
  EXPECT_EQ(mCreator->GetBlockTexture(6, EBlockType::H_2, false, 1), nullptr) << "nothing before the scaling";
  mCreator->CreateScaledBlockTextures();
  struct Case {
    int size;
    EBlockType type;
    int width, height;
  };
  // The expected sizes come from 114 pixels shared by the cells and cut to whole pixels only after
  // multiplying. For size 5 a cell is 22.8 pixels, so H_2 is 45.6 → 45 wide and 22 high; cutting
  // the cell to 22 first would give 44.
  const Case cases[] = {{5, EBlockType::H_2, 45, 22},
                        {6, EBlockType::H_4, 76, 19},
                        {7, EBlockType::V_3, 16, 48},
                        {8, EBlockType::SQ_2, 28, 28},
                        {8, EBlockType::V_4, 14, 57}};
  for (const Case& c : cases) {
    const Engine::Texture* picture = mCreator->GetBlockTexture(c.size, c.type, false, 1);
    ASSERT_TRUE(picture) << c.size;
    EXPECT_EQ(picture->Width(), c.width) << c.size;
    EXPECT_EQ(picture->Height(), c.height) << c.size;
  }
  // A board size without scaled pictures gives null, so callers have to check the result.
  EXPECT_EQ(mCreator->GetBlockTexture(9, EBlockType::H_2, false, 1), nullptr);
  Engine::LogCapture log;
  EXPECT_EQ(mCreator->GetBlockTexture(6, EBlockType::None, false, 1), nullptr);
  EXPECT_TRUE(log.Contains("PreviewCreator.GetBlockTexture: No block image for type:None"));
}

namespace {

// Six categories in one group type, then one in another.
class PreviewRedColourTest : public PreviewFixture {
 protected:
  PreviewRedColourTest()
      : PreviewFixture({{1, 1, 1, 1, 2, 0},
                        {2, 1, 2, 3, 4, 0},
                        {3, 1, 3, 5, 6, 0},
                        {4, 1, 4, 7, 8, 0},
                        {5, 1, 5, 9, 10, 0},
                        {6, 1, 6, 11, 12, 0},
                        {7, 2, 7, 13, 14, 0}}) {}
};

}  // namespace

TEST_F(PreviewRedColourTest, TheRedBlockTakesTheColourOfItsCategorysPlace) {
  mCreator->CreateScaledBlockTextures();
  // Pictures 7 to 11 are the five reds, chosen by the category's place within its group type.
  // Category 3 is third and takes 7 + 2 = 9; category 6 is sixth and stays on the last red, 11.
  // Category 7 is the first of the other group type and starts again at 7, and the unknown
  // category 99 falls back to 7 too.
  const std::pair<uint16_t, int> cases[] = {{1, 7}, {2, 8}, {3, 9}, {5, 11}, {6, 11}, {7, 7}, {99, 7}};
  for (auto [category, picture] : cases) {
    const Engine::Texture* red = mCreator->GetBlockTexture(5, EBlockType::H_2, true, category);
    ASSERT_TRUE(red) << category;
    EXPECT_EQ(red->GetPixel(5, 5), PictureColor(picture)) << "category " << category;
  }
}

TEST_F(PreviewCreatorTest, KeepsEachLevelsPreviewAndSavesItOverAnOldFile) {
  mCreator->CreateScaledBlockTextures();
  WriteLevel(5, *Board5());
  std::filesystem::create_directories(PreviewCreator::kPreviewFolder);
  std::ofstream(PreviewCreator::PreviewFilePath(5)) << "an old picture";

  Engine::LogCapture log;
  auto first = PreviewCreator::CreatePreviewForLevel(5, true);
  ASSERT_TRUE(first);
  // The same pointer has to come back, which shows that the cache answered instead of a second
  // drawing. The save message is therefore still counted once below.
  EXPECT_EQ(PreviewCreator::CreatePreviewForLevel(5, false), first);
  EXPECT_EQ(mCreator->CachedPreviewCount(), 1u);
  EXPECT_EQ(log.Count("Level Preview Saved:5"), 1u);

  // Reading the file back proves that the old text was replaced by a whole picture, since the
  // pixels are compared one for one with the preview in memory.
  auto saved = Engine::PngFile::Load(PreviewCreator::PreviewFilePath(5));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Pixels(), first->GetTexture()->Pixels());
  // Level 5 lies in category 1, the first of its group type.
  EXPECT_EQ(saved->GetPixel(5, 50), PictureColor(7));
}

TEST_F(PreviewCreatorTest, ALevelWithoutBoardOrPackIsLoggedAndNotKept) {
  mCreator->CreateScaledBlockTextures();
  Engine::LogCapture log;
  // No file has been written for level 3 yet, so the board fails to load before a pack is looked
  // for.
  EXPECT_EQ(mCreator->CreateLevelPreview(3, false), nullptr);
  EXPECT_TRUE(log.Contains("PreviewCreator.CreateLevelPreview:Load board data failed:3"));
  // Level 17 has a level row but lies in no pack.
  WriteLevel(17, *Board5());
  EXPECT_EQ(mCreator->CreateLevelPreview(17, false), nullptr);
  EXPECT_TRUE(log.Contains("PreviewCreator.CreateLevelPreview:no pack contains level:17"));
  // Neither failure may leave an entry. A null kept in the cache would hide a level file that
  // appears later, which the request for level 3 below relies on.
  EXPECT_EQ(mCreator->CachedPreviewCount(), 0u);
  // Once the file is there the next request draws it.
  WriteLevel(3, *Board5());
  EXPECT_TRUE(mCreator->CreateLevelPreview(3, false));
  EXPECT_EQ(mCreator->CachedPreviewCount(), 1u);
  EXPECT_EQ(mCreator->CreateLevelPreview(nullptr, 1), nullptr);
}

// Unscaled pictures are no error: the preview still exists, only with nothing stamped on it. Level
// 0 differs, for it gives no preview at all.
TEST_F(PreviewCreatorTest, BeforeThePicturesAreScaledAPreviewIsClear) {
  auto preview = mCreator->CreateLevelPreview(Board5().get(), 1);
  ASSERT_TRUE(preview);
  for (const Color32& pixel : preview->GetTexture()->Pixels()) ASSERT_EQ(pixel, kClear);
  EXPECT_EQ(PreviewCreator::mInstance, mCreator);
  EXPECT_EQ(PreviewCreator::CreatePreviewForLevel(0, false), nullptr);
}

TEST_F(PreviewCreatorTest, TheBackgroundRoutineDrawsAroundThePassedLevelsThenTheFirstPacks) {
  for (uint16_t id = 1; id <= 16; ++id) WriteLevel(id, *Board5());
  // The passed levels are static and so outlive this test, which is why they are cleared at its
  // end.
  GlobalData::sCurPassedLevels = {{1, 3}};
  // A scene load replaces the fixture's creator by the scene's own.
  mGame.BuildScene([this] {
    mCreator = Engine::Object::Create("PreviewCreator")->AddComponent<PreviewCreator>();
    mCreator->m_PreviewBlockTextures = SolidPictures();
  });
  // The 85 frames stop just short of the 1.5 s delay and the next ten carry the clock past it, so
  // the start is pinned from both sides.
  mGame.RunFrames(85);
  EXPECT_FALSE(mCreator->HasScaledBlockTextures()) << "nothing in the first 1.5 s";
  ASSERT_TRUE(mGame.RunUntil([this] { return mCreator->HasScaledBlockTextures(); }, 10));
  EXPECT_TRUE(mCreator->BackgroundQueue().empty()) << "the queue follows a frame later";
  mGame.RunFrames(1);
  // Category 1 passed level 3: 3, then 4, 2, 5, 1, 6, 7 … up to 19 on each
  // side as far as levels exist; categories 2 and 3 have passed nothing, so
  // their neighbours of 0 follow; the first two packs of every category are
  // queued by then.
  std::vector<uint16_t> expected = {3, 4, 2, 5, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (int category = 2; category <= 3; ++category) {
    for (uint16_t id = 1; id <= 16; ++id) expected.push_back(id);
  }
  EXPECT_EQ(mCreator->BackgroundQueue(), expected);
  // Filling the queue draws nothing by itself; the drawing is spread over the following frames.
  EXPECT_EQ(mCreator->CachedPreviewCount(), 0u);
  // One new preview every 0.03 s (two frames), cached ones skipped at once.
  mGame.RunFrames(7);
  // With one preview on every second frame, starting with the first, frames 1, 3, 5 and 7 give
  // four.
  EXPECT_EQ(mCreator->CachedPreviewCount(), 4u);
  mGame.RunFrames(30);
  // The sixteenth preview falls on frame 31 of the 37 run so far. The queue's other 32 entries
  // repeat the same levels, so they are already cached and cost no waiting.
  EXPECT_EQ(mCreator->CachedPreviewCount(), 16u);
  EXPECT_TRUE(mCreator->BackgroundQueue().empty());
  GlobalData::sCurPassedLevels.clear();
}

TEST_F(PreviewCreatorTest, TheMapEditorDrawsNothingInTheBackground) {
  WriteLevel(1, *Board5());
  mGame.RegisterScene(PreviewCreator::kMapEditorScene, [this] {
    mCreator = Engine::Object::Create("PreviewCreator")->AddComponent<PreviewCreator>();
    mCreator->m_PreviewBlockTextures = SolidPictures();
  });
  mGame.LoadScene(PreviewCreator::kMapEditorScene);
  // 200 frames are far more than the scaling needed in the test above, so an idle creator here is
  // not merely a late one.
  mGame.RunFrames(200);
  EXPECT_FALSE(mCreator->HasScaledBlockTextures());
  EXPECT_EQ(mCreator->CachedPreviewCount(), 0u);
}
