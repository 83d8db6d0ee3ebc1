#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "board/GlobalDefine.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

class Block;

// One drag in progress: the board's block being moved (hidden meanwhile),
// the cell it started from, and the copy that follows the pointer inside the
// range the block may slide. The level editor also drags new blocks that
// come from no board.
class BlockDragInfo {
 public:
  // Depth at which held copies are drawn, in front of the placed blocks;
  // set by the board.
  static float mHoldBlockZ;

  Block* mFromBlock = nullptr;
  uint8_t mFromRow = 0;
  uint8_t mFromCol = 0;
  Block* mHoldBlock = nullptr;
  // Pointer minus block centre at the start (z 0), so the block keeps its grip.
  Engine::Vector3 mMouseToCenterPosDelta;
  Engine::Rect mHoldBlockMoveRestrictRect;
  Engine::Vector3 mHoldBlockInitPosition;

  static std::unique_ptr<BlockDragInfo> StartDragFromBoard(Block* fromObj, const Engine::Vector3& mouseToCenterPosDelta,
                                                           const Engine::Rect& moveRestrictRect);
  // A copy of the type's template that belongs to no board; null when the
  // template is missing.
  static std::unique_ptr<BlockDragInfo> StartDragOfNewCreated(GlobalDefine::EBlockType type, bool isRed);

  bool IsDraging() const { return mHoldBlock != nullptr; }
  // Both run the action, show the board's block again and drop the copy.
  void PutBack(const std::function<void()>& putBackAction = {});
  void PutDownToBoard(const std::function<void()>& putDownAction = {});
  // Follows the pointer (a screen position) inside the range.
  void Update(const Engine::Vector3& pointerScreenPosition);

  // The centre of the copy's left-top cell, in world space and on the screen.
  Engine::Vector3 HoldingBlockLeftTopCellPos() const;
  Engine::Vector3 HoldingBlockLeftTopCellPosInScreenSpace() const;

 private:
  void Finish(const std::function<void()>& action);
  bool mAxisLocked = false;
};
