#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "menu/previews/PreviewCreator.h"
#include "tests/editor/BatchFixture.h"
#include "tests/support/EndedProcess.h"

namespace fs = std::filesystem;

namespace {

class LeftoverTempsTest : public BatchFixture {};

}  // namespace

// A killed save of level 12 left its temporary file beside the level; the
// next editor or batch run clears it without waiting for level 12's next save.
TEST_F(LeftoverTempsTest, TheBatchToolsClearWhatKilledSavesLeftInTheirFolders) {
  fs::create_directories(PreviewCreator::kPreviewFolder);
  const std::string dead = std::to_string(EndedProcess());
  const std::string live = std::to_string(getppid());
  const std::vector<std::string> gone = {std::string(BoardLoader::kDevelopmentFolder) + "12.bytes.tmp" + dead + "_0",
                                         std::string(PreviewCreator::kPreviewFolder) + "12.png.tmp" + dead + "_1"};
  const std::vector<std::string> kept = {std::string(BoardLoader::kDevelopmentFolder) + "12.bytes",
                                         std::string(BoardLoader::kDevelopmentFolder) + "13.bytes.tmp" + live + "_0"};
  for (const auto& files : {gone, kept}) {
    for (const std::string& file : files) std::ofstream(file) << "x";
  }
  BatchLevelTools tools(2);
  for (const std::string& file : gone) EXPECT_FALSE(fs::exists(file)) << file;
  for (const std::string& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}
