#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/io/BinaryWriter.h"
#include "engine/render/Texture.h"
#include "game/boardview/BoardLoader.h"
#include "menu/previews/PreviewCreator.h"
#include "tests/board/BoardRows.h"
#include "tests/data/CatalogueFixture.h"
#include "tests/support/WorkingFolder.h"

// A preview creator in a headless world, stamping from one-colour pictures
// of 10 pixels per cell (picture i has colour PictureColor(i)), over the
// small catalogue of CatalogueFixture with level files in a working folder
// of the test's own.
class PreviewFixture : public ::testing::Test {
 protected:
  static constexpr int kSourceCell = 10;

  explicit PreviewFixture(const std::vector<CatalogueFixture::PackRow>& packs = CatalogueFixture::DefaultPacks())
      : mCatalogue(packs, true) {
    std::filesystem::create_directories(BoardLoader::kDevelopmentFolder);
    EXPECT_TRUE(LevelCategoryPackMgr::Load());
    mGame.GetWorld().Construct([this] {
      mCreator = Engine::Object::Create("PreviewCreator")->AddComponent<PreviewCreator>();
      mCreator->m_PreviewBlockTextures = SolidPictures();
    });
  }

  static Engine::Color32 PictureColor(int index) {
    return {static_cast<uint8_t>(20 + index * 19), static_cast<uint8_t>(240 - index * 17),
            static_cast<uint8_t>(60 + index * 13), 255};
  }
  static std::vector<std::shared_ptr<Engine::Texture>> SolidPictures() {
    // Cells wide and high, in the pictures' order: seven types, five reds.
    const int sizes[PreviewCreator::kBlockPictureCount][2] = {{2, 1}, {3, 1}, {4, 1}, {1, 2}, {1, 3}, {1, 4},
                                                              {2, 2}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}};
    std::vector<std::shared_ptr<Engine::Texture>> pictures;
    for (int i = 0; i < PreviewCreator::kBlockPictureCount; ++i) {
      pictures.push_back(
          std::make_shared<Engine::Texture>(sizes[i][0] * kSourceCell, sizes[i][1] * kSourceCell, PictureColor(i)));
    }
    return pictures;
  }

  static void WriteLevel(uint16_t id, const DataOfBoard::BoardData& board) {
    Engine::BinaryWriter bw;
    board.WriteToStream(bw);
    std::string error;
    ASSERT_TRUE(bw.SaveToFile(BoardLoader::LevelFilePath(id), &error)) << error;
  }
  static std::unique_ptr<DataOfBoard::BoardData> Board5(const std::string& red = "RR...") {
    return BoardFromRows({"..A..", "..A..", red, "BB...", "....."});
  }

  WorkingFolder mFolder;
  CatalogueFixture mCatalogue;
  Engine::HeadlessGame mGame;
  PreviewCreator* mCreator = nullptr;
};
