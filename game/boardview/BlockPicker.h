#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/boardview/BlockDragInfo.h"

class Block;
class Board;

// Turns presses on the board into moves: a press on a block and a movement
// of more than 5 pixels start a drag; on release the copy lands on the cell
// nearest to where it was let go, the board moves the block there and the
// put-down handler is told. A tap toggles the block's selection. A pick
// restriction (the move guide's) lets only one block be picked and lands it
// only on one cell. Knows nothing of the scene around it: the game and the
// level editor give it a board and a handler.
class BlockPicker : public Engine::Component {
 public:
  using BlockPickerEventHandler = std::function<void(BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol)>;

  static constexpr const char* kObjectName = "BlockPicker";
  static constexpr float kDragStartPixels = 5.0f;

  static BlockPicker* mInstance;

  bool mEnabled = true;
  Board* mBoard = nullptr;
  bool mIsMouseDown = false;
  Engine::Vector3 mMouseDownPos;
  std::unique_ptr<BlockDragInfo> mBlockDragInfo;
  BlockPickerEventHandler mPutdownBlockHandler;
  uint8_t mPickOnlyOneBlockID = 0;
  uint8_t mPutOnlyAtRow = 0;
  uint8_t mPutOnlyAtCol = 0;

  // Creates the object "BlockPicker" with a picker unless one exists (an
  // existing picker keeps its handler).
  static void Init(BlockPickerEventHandler onPutdownBlockHandler);
  static void SetBoard(Board* board);
  static bool Enabled();
  static void SetEnabled(bool enabled);
  static BlockDragInfo* CurDragInfo();
  static void SetCurDragInfo(std::unique_ptr<BlockDragInfo> dragInfo);
  static void SetPickRestriction(uint8_t blockID, uint8_t putRow, uint8_t putCol);
  static void RemovePickRistriction();
  static bool HasPickRestriction();
  // The block under a screen point, or null.
  static Block* GetRayCastBlock(const Engine::Vector3& mousePosition);
  // Slides a board block from the keyboard as a drop there would land it:
  // `steps` cells that way (fewer when it is stopped; 0: as far as it
  // goes), under the same restriction, handler and sounds. False when
  // nothing moved.
  static bool SlideBlock(uint8_t blockID, GlobalDefine::EMoveDir dir, int steps);

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  void ResolveDrop();
  // Lands a board block on a cell, or on the restricted cell when the drop
  // aims there; otherwise puts it back.
  bool LandBoardBlock(std::unique_ptr<BlockDragInfo> drag, uint8_t row, uint8_t col);
};
