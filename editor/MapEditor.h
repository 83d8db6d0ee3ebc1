#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "data/tables/LevelData.h"
#include "editor/BatchLevelTools.h"
#include "engine/core/Component.h"

class Board;
class BlockDragInfo;
class PreviewCreator;
namespace Engine {
class Image;
class Object;
class Sprite;
}  // namespace Engine

// The map editor: one level of the level table open at a time, its board
// edited in the game's board view through the game's block picker, saved as
// the level file of the development folder (Assets/Resources/Levels/ of the
// working directory) with its shortest solution and its preview.
//
// The operations are those of the editor's buttons and shortcuts; the
// panels (EditorPanels) show the state kept here. Every refused operation
// logs why and changes nothing. Unsaved changes are marked by mDirty, which
// every change of the board sets (add, delete, put-down, undo, automatic
// build) and only a written save or an opened level clears; creating or
// opening a level over unsaved changes asks first.
//
// The automatic build runs the board builder on a background job; until
// its end mCalculating is set and editing, shortcuts and the picker are off.
class MapEditor : public Engine::Component {
 public:
  using EBlockType = GlobalDefine::EBlockType;

  static constexpr const char* kSceneName = "MapEditor";
  // Options of the type list; the index is the EBlockType value.
  static constexpr std::array<const char*, 8> kBlockTypeOptions = {"未选择", "H_2", "H_3", "H_4",
                                                                   "V_2",    "V_3", "V_4", "SQ_2"};
  // The log's line when unsaved changes stand in the way (the panels say
  // it in the designer's language).
  static constexpr const char* kUnsavedText = "有未保存数据";
  // Follows the command prompt's words.
  static constexpr const char* kCommandTokens = "\n v2,v3,v4,h2,h3,h4,sq1,sq2";

  static MapEditor* mInstance;

  // Designer fields.
  Engine::Object* m_BoardCreatePosition = nullptr;
  Engine::Image* m_PreviewImage = nullptr;
  PreviewCreator* m_PreviewCreator = nullptr;
  // Whether the pointer is over one of the editor's panels (the panels'
  // layer answers); none means never.
  std::function<bool()> m_PointerOverPanels;

  // What the panels show and set; the texts are in the designer's language.
  std::string mCurMapName;
  int mBlockTypeIndex = 0;
  bool mIsRed = false;
  bool mPlayMovePanelShown = false;
  std::string mPlayMovesIndexText;
  bool mDetailLog = false;

  Board* mBoard = nullptr;
  uint16_t mCurLevelID = 0;
  const LevelData* mCurLevelData = nullptr;
  bool mDirty = false;
  std::vector<DataOfBoard::BoardSnapshotPtr> mSnapshotList;
  std::shared_ptr<const std::vector<DataOfBoard::BoardSnapshotPtr>> mAutoCreateMapMoveList;
  int mCurAutoCreateMapMoveListIndex = -1;
  std::unique_ptr<DataOfBoard::BoardData> mAutoCreatedMap;
  bool mIsPlayingMapMoves = false;

  // A question waiting for the designer's answer (unsaved changes).
  struct Confirmation {
    std::string question;
    std::function<void()> onYes;
    bool closing = false;  // asked before the window closes
  };
  const std::optional<Confirmation>& PendingConfirmation() const { return mPendingConfirmation; }
  void AnswerConfirmation(bool yes);

  // Buttons, toggles and shortcuts.
  void OnCreateMapBtn();
  void OnLoadMapBtn();
  void OnSaveMapBtn();
  void OnAddBlockBtn();
  void OnDeleteBlockBtn();
  void OnAutoBuildMap();
  void Undo();
  void InputCmd();
  void StartPlayMapMoves();
  void PlayMapMoves_Next();
  void PlayMapMoves_Last();
  void StopPlayMapMoves();
  void OnDetailLogToggle(bool value);
  // The neighbouring level ids (left and right arrows).
  void OpenNeighbourLevel(int delta);
  // Adds a block of the selected type with its top-left cell at the cell,
  // as dropping a dragged one there would; false when refused.
  bool AddBlockAt(uint8_t row, uint8_t col);

  // The prompt's answers, also for scripts and tests.
  void CreateLevelFromText(const std::string& text);
  void OpenLevelFromText(const std::string& text);
  void RunCommand(const std::string& text);

  // The block picker's put-down handler.
  void OnDrageBlockPutDown(BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol);

  bool IsCalculating() const { return mCalculating.load(); }
  // The shortcuts and the picker are off: prompt or question shown, drag
  // under way or calculation running.
  bool ShortcutsBlocked() const;
  BatchLevelTools& BatchTools() { return *mBatchTools; }
  const std::shared_ptr<Engine::Sprite>& PreviewSprite() const { return mPreviewSprite; }

  // Writes the board with its solution, or refuses an unsolvable one ("盘面无解").
  bool SaveBoardToFile(uint16_t levelID);
  // The types a level's record does not allow.
  static std::vector<EBlockType> GetExcludedTypes(const LevelData& levelData);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  // The solution the save stores; false, with the reason logged, when the
  // board is unsolvable or could not be settled within the exact search's
  // limits.
  static bool SolveForSaving(const DataOfBoard::BoardData& board, std::vector<DataOfBoard::BoardSnapshotPtr>& chain);
  void HandleShortcuts();
  // Closing the window over unsaved changes asks first, as opening another
  // level does; the window stays until the answer is yes.
  void AskBeforeClosing();
  // A new block that follows the pointer goes again on Escape.
  void CancelNewBlockOnEscape();
  void CreateEmptyBoard(const std::string& mapName, GlobalDefine::EBoardType boardType);
  void LoadBoardFromFile(uint16_t levelID);
  void DestroyBoardView();
  void AddASnapshot();
  void RefreshPreview();
  void ShowSnapshot(const DataOfBoard::BoardSnapshot& snapshot);
  // Runs the action now, or after the designer agrees to drop unsaved changes.
  void UnlessDirty(std::function<void()> action);
  void AutoBuildFinished(std::shared_ptr<struct AutoBuildResult> result);
  void PollBatchTools();
  void StartedBatch();
  static std::optional<uint16_t> ParseLevelID(const std::string& text);
  // Steps 1 and 2 of creating and opening: the prompt's text as a level id,
  // logged when it is none.
  std::optional<uint16_t> ReadLevelIDText(const std::string& text);
  // Whether a new block is red; nothing (logged) without a type chosen.
  std::optional<bool> NewBlockIsRed() const;
  // A change of the board: into the history, marked unsaved, previewed.
  void BoardChanged();
  void ShowChainStep(int index);

  std::atomic<bool> mCalculating{false};
  std::optional<Confirmation> mPendingConfirmation;
  std::shared_ptr<Engine::Sprite> mPreviewSprite;
  std::unique_ptr<BatchLevelTools> mBatchTools;
  double mBatchClock = 0;
  bool mBatchCalculating = false;
};
