/*
 * Redraws the previews of the table's levels from their level files and compares them with the
 * stored PNGs, collecting a line for each mismatch. The creator must already hold its scaled block
 * pictures: without them the boards come out blank and good previews are reported as stale.
 */
#include "menu/previews/LevelPreviewChecker.h"

#include <cstdlib>
#include <filesystem>

#include "board/BoardData.h"
#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/BinaryReader.h"
#include "engine/sdl/PngFile.h"
#include "menu/previews/PreviewCreator.h"

namespace {

// Sizes are compared first, so one index serves both pixel arrays. With a tolerance of 2, channel
// values 200 and 202 match while 200 and 203 do not, and one failing channel rejects the picture.
bool SamePicture(const Engine::Texture& a, const Engine::Texture& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const auto& pa = a.Pixels();
  const auto& pb = b.Pixels();
  auto near = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= LevelPreviewChecker::kChannelTolerance; };
  for (size_t i = 0; i < pa.size(); ++i) {
    // Fully transparent pixels look alike whatever colour they carry.
    if (pa[i].a == 0 && pb[i].a == 0) continue;
    if (!near(pa[i].r, pb[i].r) || !near(pa[i].g, pb[i].g) || !near(pa[i].b, pb[i].b) || !near(pa[i].a, pb[i].a)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> LevelPreviewChecker::Check(PreviewCreator& creator, const StaticDataMgr& tables,
                                                    const std::string& resourceRoot) {
  std::vector<std::string> problems;
  const std::filesystem::path root(resourceRoot);
  for (const LevelData& record : tables.mLevelDataMap) {
    const std::string id = std::to_string(record.mID);
    const std::string levelPath = (root / "Levels" / (id + ".bytes")).string();
    const std::string previewPath = (root / "LevelPreviews" / (id + ".png")).string();
    const Pack* pack = LevelCategoryPackMgr::GetPackContainsLevel(record.mID);
    auto bytes = Engine::BinaryReader::ReadFileBytes(levelPath, nullptr);
    // Skipped without a report, as is a level file that does not parse below.
    if (!bytes || !pack) continue;
    DataOfBoard::BoardData board;
    Engine::BinaryReader reader(std::move(*bytes));
    if (!board.ReadFromStream(reader)) continue;
    // Tested before loading, so that an absent picture and an unreadable one give different
    // messages.
    if (!std::filesystem::exists(previewPath)) {
      problems.push_back("level " + id + ": no preview " + previewPath);
      continue;
    }
    const std::optional<Engine::Texture> stored = Engine::PngFile::Load(previewPath);
    if (!stored) {
      problems.push_back("level " + id + ": " + previewPath + " is no picture");
      continue;
    }
    // The overload taking a board bypasses the creator's per-level cache and its own file lookup,
    // so the comparison uses exactly the level file read above.
    const auto drawn = creator.CreateLevelPreview(&board, pack->mCategory->mCategoryID);
    if (!drawn || !SamePicture(*drawn->GetTexture(), *stored)) {
      problems.push_back("level " + id + ": the preview " + previewPath + " is stale: it does not show " + levelPath);
    }
  }
  return problems;
}
