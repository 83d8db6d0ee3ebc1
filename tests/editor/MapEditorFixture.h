#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "data/tables/StringMgr.h"
#include "editor/EditorInput.h"
#include "editor/MapEditor.h"
#include "editor/MapEditorScene.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/io/BinaryWriter.h"
#include "engine/log/LogCapture.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "game/boardview/Block.h"
#include "game/boardview/BlockPicker.h"
#include "game/boardview/Board.h"
#include "game/boardview/BoardLoader.h"
#include "services/progress/GlobalData.h"
#include "tests/board/BoardRows.h"
#include "tests/data/CatalogueFixture.h"
#include "tests/solver/HashLibraryFolder.h"

// The scene "MapEditor" on the headless backend (no interface layer: the
// panels draw nothing and the prompt takes typed text directly), in a
// working folder of its own with an empty hash library and the level
// folder, over the small catalogue of CatalogueFixture: levels 1-17, all
// 5 x 5, any block type, level N targeting N + 2 moves; with the editor's
// own rows of the shipped strings table, in English unless a test says.
class MapEditorFixture : public ::testing::Test {
 protected:
  MapEditorFixture() {
    std::filesystem::create_directories(BoardLoader::kDevelopmentFolder);
    Engine::AudioOutput::SetCurrent(&mAudio);
    if (!Engine::SpriteLibrary::Shared().Contains("Sprites/Blocks/H_2")) {
      Engine::ArtPainter::PaintAll(Engine::SpriteLibrary::Shared());
    }
    mGame.RegisterScene(MapEditor::kSceneName, &MapEditorScene::Build);
    mGame.LoadScene(MapEditor::kSceneName);
    mGame.RunFrames(1);
    editor = MapEditor::mInstance;
  }
  ~MapEditorFixture() override {
    GlobalData::sIsEditorMode = false;
    Engine::AudioOutput::SetCurrent(nullptr);
  }

  // Answers the prompt as the designer would.
  void Answer(const std::string& text) {
    ASSERT_TRUE(EditorInput::IsVisible());
    EditorInput::Type(text);
    EditorInput::mInstance->Confirm();
    mGame.RunFrames(1);
  }
  void Create(uint16_t id) { editor->CreateLevelFromText(std::to_string(id)); }
  void Open(uint16_t id) { editor->OpenLevelFromText(std::to_string(id)); }

  bool RunUntilDone(const std::function<bool()>& condition) { return mGame.RunUntilWorkers(condition); }

  static void WriteLevel(uint16_t id, const DataOfBoard::BoardData& board) {
    Engine::BinaryWriter bw;
    board.WriteToStream(bw);
    std::string error;
    ASSERT_TRUE(bw.SaveToFile(BoardLoader::LevelFilePath(id), &error)) << error;
  }
  static std::unique_ptr<DataOfBoard::BoardData> ReadLevel(uint16_t id) {
    auto bytes = Engine::BinaryReader::ReadFileBytes(BoardLoader::LevelFilePath(id), nullptr);
    if (!bytes) return nullptr;
    auto board = std::make_unique<DataOfBoard::BoardData>();
    Engine::BinaryReader reader(std::move(*bytes));
    return board->ReadFromStream(reader) ? std::move(board) : nullptr;
  }
  // The open board in the text form of the tests.
  std::vector<std::string> Rows() const {
    if (!editor->mBoard || !editor->mBoard->mBoardData) return {};
    return DataOfBoard::BoardText::ToRows(*editor->mBoard->mBoardData);
  }

  // The editor's rows of the strings table's sheet, every language of them.
  static std::vector<CatalogueFixture::StringRow> EditorStrings() {
    std::vector<CatalogueFixture::StringRow> rows;
    std::ifstream sheet(std::string(SHUNT_SOURCE_DIR) + "/Assets/Tables/Strings.tsv");
    for (std::string line; std::getline(sheet, line);) {
      std::vector<std::string> fields;
      std::istringstream cells(line);
      for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
      if (fields.size() < 3 || !fields[1].starts_with("编辑器")) continue;
      rows.push_back({static_cast<uint16_t>(std::stoi(fields[0])), fields[1], {fields.begin() + 2, fields.end()}});
    }
    return rows;
  }
  // The designer's language from now on; texts already shown stay.
  void SetLanguage(const std::string& locale) {
    mCatalogue.Platform().language = locale;
    StringMgr::Initialize();
  }

  HashLibraryFolder mFolder;
  CatalogueFixture mCatalogue{CatalogueFixture::DefaultPacks(), false, EditorStrings()};
  Engine::NullAudioOutput mAudio;
  Engine::HeadlessGame mGame{Engine::HeadlessBackend::kDefaultStep, {1280, 800}};
  MapEditor* editor = nullptr;
};
