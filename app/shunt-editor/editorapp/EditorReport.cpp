/*
 * Gathers the editor's current state into one JSON text and writes it to a file. ToJson reads the
 * World, MapEditor and EditorInput through their static accessors and takes only the error list
 * from its caller. Each key is set even when its source is absent, with null, false or empty text
 * standing in. Write adds the file handling around ToJson.
 */
#include "app/shunt-editor/editorapp/EditorReport.h"

#include <nlohmann/json.hpp>

#include "editor/EditorInput.h"
#include "editor/MapEditor.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/BinaryWriter.h"
#include "game/boardview/Board.h"

std::string EditorReport::ToJson(const std::vector<std::string>& errors) {
  nlohmann::json report;
  Engine::World* world = Engine::World::Current();
  report["scene"] = world ? world->Scenes().GetActiveSceneName() : "";
  const MapEditor* editor = MapEditor::mInstance;
  // Null until level data is loaded, even if the editor exists, so readers must accept a number or
  // null here.
  report["level"] = editor && editor->mCurLevelData ? nlohmann::json(editor->mCurLevelID) : nlohmann::json();
  report["name"] = editor ? editor->mCurMapName : "";
  report["dirty"] = editor && editor->mDirty;
  report["calculating"] = editor && editor->IsCalculating();
  report["block_type"] = editor ? MapEditor::kBlockTypeOptions[static_cast<size_t>(editor->mBlockTypeIndex)] : "";
  report["red"] = editor && editor->mIsRed;
  report["prompt"] = EditorInput::IsVisible() ? nlohmann::json(EditorInput::mInstance->Tip()) : nlohmann::json();
  // A default-constructed json is null, and stays null when there is no board data to fill it.
  nlohmann::json board;
  if (editor && editor->mBoard && editor->mBoard->mBoardData) {
    const auto& data = *editor->mBoard->mBoardData;
    board["rows"] = data.Row();
    board["cols"] = data.Col();
    std::vector<int> codes;
    for (int r = 0; r < data.Row(); ++r) {
      for (int c = 0; c < data.Col(); ++c) codes.push_back(data.CellToUShortValue(*data.GetCell(r, c)));
    }
    board["codes"] = codes;
  }
  report["board"] = board;
  // Null as well when no move list exists, so a reader must test chain before taking its length.
  nlohmann::json chain;
  if (editor && editor->mAutoCreateMapMoveList) {
    chain["length"] = editor->mAutoCreateMapMoveList->size();
    chain["position"] = editor->mCurAutoCreateMapMoveListIndex;
    chain["text"] = editor->mPlayMovesIndexText;
  }
  report["chain"] = chain;
  report["errors"] = errors;
  return report.dump(2) + "\n";
}

bool EditorReport::Write(const std::string& path, const std::vector<std::string>& errors, std::string* error) {
  const std::string text = ToJson(errors);
  std::string why;
  // The text goes out through an atomic write. The reason for a failure is collected in why and
  // joined with the path for the caller, who may pass a null error to ignore it.
  if (Engine::BinaryWriter::WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                                &why)) {
    return true;
  }
  if (error) *error = "could not write " + path + ": " + why;
  return false;
}
