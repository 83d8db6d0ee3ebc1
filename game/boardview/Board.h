#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "board/BoardData.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

class Block;

// The view of a board model: an instance of the template of its size
// ("Prefabs/Boards/Board_6" …) with four borders (each carrying a box
// collider), an exit light and a block root, plus one Block view per block
// of the model. It measures its inner border to find the size of a cell,
// answers which cell lies under a screen point and how far a block may be
// dragged, and keeps the exit light in step with the red block's way out.
class Board : public Engine::Component {
 public:
  using EBoardType = GlobalDefine::EBoardType;
  using EBlockType = GlobalDefine::EBlockType;

  static constexpr const char* kPrefabFolder = "Prefabs/Boards";

  // Set in the template.
  Engine::Object* m_Boarder_Up = nullptr;
  Engine::Object* m_Boarder_Down = nullptr;
  Engine::Object* m_Boarder_Left = nullptr;
  Engine::Object* m_Boarder_Right = nullptr;
  Engine::Object* m_ExitLight = nullptr;
  // The opening in the right border at the exit row, always shown.
  Engine::Object* m_ExitGate = nullptr;
  Engine::Object* m_BlockRoot = nullptr;

  std::unique_ptr<DataOfBoard::BoardData> mBoardData;
  std::map<uint8_t, Block*> mBlockDic;
  // The grid's lower-left and upper-right inner corners.
  Engine::Object* mBoardRect_Min = nullptr;
  Engine::Object* mBoardRect_Max = nullptr;

  // An instance of the size's template, scaled to the screen; null (logged)
  // when there is no template.
  static Board* CreateBoard(EBoardType type);
  static uint8_t RowCountOfType(EBoardType type);
  static uint8_t ColCountOfType(EBoardType type);
  // The screen's share of the board's scale: 0.95 on screens wider than 2:3.
  static float ScreenScaleFactor(float screenWidth, float screenHeight);
  // Which of the red block's pictures a category uses: its position in its
  // group type, at most 4.
  static int GetRedBlockColorIndex(uint16_t categoryID);

  void InitBoarders(uint8_t row, uint8_t col);
  // Takes the model and replaces every block view by views of it.
  void LoadBoardData(std::unique_ptr<DataOfBoard::BoardData> data, bool showWithAnimation);
  Block* CreateBlockItem(const DataOfBoard::BlockData& data);
  // The level editor's additions and deletions, in model and view.
  Block* TryAddBlock(EBlockType type, uint8_t atRow, uint8_t atCol, bool isRed);
  void DeleteBlock(Block* block);
  // Moves a block in the model and, on success, its view.
  bool TryPutBlockTo(uint8_t blockID, uint8_t toRow, uint8_t toCol);

  Block* GetBlock(uint8_t blockID) const;
  Block* GetRedBlock() const;
  std::vector<Block*> GetSelectedBlock() const;

  // The cell under a screen point (pixels from the bottom-left corner);
  // false, with both at 0, off the grid or on its edge.
  bool IsScreenPositionOnBoard(const Engine::Vector3& screenPosition, uint8_t& atRow, uint8_t& atCol) const;
  // The centre of a cell in world space and on the screen.
  Engine::Vector3 CellCenterInWorldSpace(uint8_t row, uint8_t col) const;
  Engine::Vector3 CellCenterInScreenSpace(uint8_t row, uint8_t col) const;
  // Where the block's centre may be dragged; an empty rectangle at the
  // origin for an unknown block.
  Engine::Rect GetBlockMoveRistrictAreaInWordSpace(uint8_t blockID) const;
  // How many cells the block can slide that way (0 for an unknown block or
  // a direction across its axis).
  int FreeSteps(uint8_t blockID, GlobalDefine::EMoveDir dir) const;
  void SetExitLightVisible(bool visible);
  void OnBlockPutDown(const std::any& param);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnStart() override;
  void OnHidden() override;

 private:
  int FreeSteps(const DataOfBoard::BlockData& block, int dRow, int dCol) const;
  void PlaceExitLight();
};
