/*
 * Follows the pointer frame by frame: a press is remembered, enough movement turns it into a drag,
 * and a release ends in a tap or in ResolveDrop. Drops of board blocks and slides from the
 * keyboard meet in LandBoardBlock, which asks the board to move the block and then tells the
 * handler. The one live picker is reached through mInstance, and the static functions do nothing,
 * or return false or null, without it. The picker owns the current drag and moves it out before a
 * landing, so no drag is current while the handler runs.
 */
#include "game/boardview/BlockPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "game/boardview/Block.h"
#include "game/boardview/Board.h"
#include "services/helpers/H.h"
#include "services/sound/SoundMgr.h"

using Engine::Vector3;

BlockPicker* BlockPicker::mInstance = nullptr;

void BlockPicker::Init(BlockPickerEventHandler onPutdownBlockHandler) {
  if (mInstance) return;
  Engine::Object* object = Engine::Object::Create(kObjectName);
  BlockPicker* picker = object->AddComponent<BlockPicker>();
  picker->mPutdownBlockHandler = std::move(onPutdownBlockHandler);
  // Also inside a scene's construction, where its creation is held back.
  mInstance = picker;
}

void BlockPicker::SetBoard(Board* board) {
  if (mInstance) mInstance->mBoard = board;
}

bool BlockPicker::Enabled() { return mInstance && mInstance->mEnabled; }

void BlockPicker::SetEnabled(bool enabled) {
  if (mInstance) mInstance->mEnabled = enabled;
}

// The pointer is borrowed and ends with the drag, so it should not be kept across frames.
BlockDragInfo* BlockPicker::CurDragInfo() { return mInstance ? mInstance->mBlockDragInfo.get() : nullptr; }

void BlockPicker::SetCurDragInfo(std::unique_ptr<BlockDragInfo> dragInfo) {
  if (mInstance) mInstance->mBlockDragInfo = std::move(dragInfo);
}

// Block ID 0 stands for no restriction; the cell is then ignored.
void BlockPicker::SetPickRestriction(uint8_t blockID, uint8_t putRow, uint8_t putCol) {
  if (!mInstance) return;
  mInstance->mPickOnlyOneBlockID = blockID;
  mInstance->mPutOnlyAtRow = putRow;
  mInstance->mPutOnlyAtCol = putCol;
}

void BlockPicker::RemovePickRistriction() { SetPickRestriction(0, 0, 0); }

bool BlockPicker::HasPickRestriction() { return mInstance && mInstance->mPickOnlyOneBlockID != 0; }

Block* BlockPicker::GetRayCastBlock(const Vector3& mousePosition) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return nullptr;
  const Engine::Ray ray = camera->ScreenPointToRay({mousePosition.x, mousePosition.y});
  const auto hits = Engine::Physics::RaycastAll(ray.origin, ray.direction, 1000.0f,
                                                Engine::Layers::Mask({Block::kLayerName}));
  if (hits.empty()) return nullptr;
  // The collider may sit on a child of the block, so the component is looked for upwards from the
  // object hit.
  return hits.front().object->GetComponentInParent<Block>();
}

void BlockPicker::OnCreated() { mInstance = this; }

void BlockPicker::OnDestroyed() {
  // A picker that has already been replaced must not clear its successor's entry.
  if (mInstance == this) mInstance = nullptr;
  // A drag cut short by the scene's end: its block and copy go with the
  // scene and may be gone already, so they are left alone.
  mBlockDragInfo.reset();
}

void BlockPicker::OnUpdate() {
  if (!mEnabled || !mBoard) return;
  const Vector3 pointer = H::PointerPosition();
  if (!mIsMouseDown && H::IsPointerDown() && !H::IsPointerOverUIObject()) {
    Block* block = GetRayCastBlock(pointer);
    if (block) {
      // A press on any other block is dropped before it is remembered, so under a restriction it
      // leads neither to a tap nor to a drag.
      if (mPickOnlyOneBlockID != 0 && (!block->mBlockData || block->mBlockData->BlockID() != mPickOnlyOneBlockID)) {
        return;
      }
      mIsMouseDown = true;
      mMouseDownPos = pointer;
    }
  } else if (H::IsPointerUp()) {
    if (mIsMouseDown) {
      mIsMouseDown = false;
      // No drag by the time of release means a tap. The block under the press is toggled, not the
      // one under the release point.
      if (!mBlockDragInfo) {
        if (Block* tapped = GetRayCastBlock(mMouseDownPos)) tapped->mSelected = !tapped->mSelected;
      }
    }
    // This stands outside the press check because a drag given through SetCurDragInfo has no press
    // on a block behind it.
    if (mBlockDragInfo) ResolveDrop();
  } else if (mIsMouseDown && !mBlockDragInfo) {
    const float dx = pointer.x - mMouseDownPos.x, dy = pointer.y - mMouseDownPos.y;
    // Movement must exceed the threshold: (3, 4) is exactly 5 pixels and starts nothing, while (4,
    // 4) is about 5.7 and does.
    if (std::sqrt(dx * dx + dy * dy) > kDragStartPixels) {
      if (Block* block = GetRayCastBlock(mMouseDownPos)) {
        const Engine::Camera* camera = Engine::Camera::Main();
        // The grip is where the press landed on the block, so a fast first
        // movement past the threshold does not leave the block behind the pointer.
        Vector3 grip = camera->ScreenToWorldPoint(mMouseDownPos) - block->GetObject()->GetPosition();
        // Update subtracts the grip from the held depth, so a z left in it would push the copy off
        // that depth.
        grip.z = 0;
        const uint8_t id = block->mBlockData ? block->mBlockData->BlockID() : 0;
        // The range is worked out once, at the start of the drag, from the cells free at that
        // moment.
        mBlockDragInfo = BlockDragInfo::StartDragFromBoard(block, grip, mBoard->GetBlockMoveRistrictAreaInWordSpace(id));
      }
    }
  }
  // Runs in the starting frame too, so the copy is under the pointer at once.
  if (mBlockDragInfo && mBlockDragInfo->IsDraging()) mBlockDragInfo->Update(H::PointerPosition());
}

bool BlockPicker::LandBoardBlock(std::unique_ptr<BlockDragInfo> drag, uint8_t row, uint8_t col) {
  const Block* block = drag->mFromBlock;
  const uint8_t id = block && block->mBlockData ? block->mBlockData->BlockID() : 0;
  bool landed = false;
  if (mPickOnlyOneBlockID == 0 || (row == mPutOnlyAtRow && col == mPutOnlyAtCol)) {
    // The board moves both its model and the view here, before PutDownToBoard shows the block, so
    // it reappears in its new place.
    landed = mBoard->TryPutBlockTo(id, row, col);
  } else {
    // Short of the guided cell (or past it) but the right way still counts.
    const int fromRow = drag->mFromRow, fromCol = drag->mFromCol;
    // A product above 0 means the drop went the same way as the guide. From column 0 towards
    // column 3, a drop at column 1 gives 1 * 3 and lands at 3; a drop back at column 0 gives 0 and
    // is put back.
    const bool aimsThere = (row - fromRow) * (mPutOnlyAtRow - fromRow) > 0 ||
                           (col - fromCol) * (mPutOnlyAtCol - fromCol) > 0;
    // The handler must hear of the cell the block really landed on, so the dropped cell is
    // overwritten.
    row = mPutOnlyAtRow;
    col = mPutOnlyAtCol;
    landed = aimsThere && mBoard->TryPutBlockTo(id, row, col);
  }
  if (!landed) {
    drag->PutBack();
    SoundMgr::PlaySoundEffect("BlockPutFailed", 1.0f);
    return false;
  }
  drag->PutDownToBoard();
  // The held copy is gone by now; the handler can still use mFromBlock and the starting cell.
  if (mPutdownBlockHandler) mPutdownBlockHandler(*drag, row, col);
  SoundMgr::PlaySoundEffect("BlockDown", 1.0f);
  return true;
}

bool BlockPicker::SlideBlock(uint8_t blockID, GlobalDefine::EMoveDir dir, int steps) {
  BlockPicker* picker = mInstance;
  // A slide is refused during a drag, since both could move the same block.
  if (!picker || !picker->mBoard || picker->mBlockDragInfo) return false;
  Block* block = picker->mBoard->GetBlock(blockID);
  const auto* leftTop = block && block->mBlockData ? block->mBlockData->GetLeftTopCell() : nullptr;
  if (!leftTop || (picker->mPickOnlyOneBlockID != 0 && blockID != picker->mPickOnlyOneBlockID)) return false;
  const int free = picker->mBoard->FreeSteps(blockID, dir);
  // Asking for 5 steps with 2 free takes 2; 0 or less takes all that are free. A direction across
  // the block's axis has none free and ends in the failure sound.
  const int taken = steps <= 0 ? free : std::min(steps, free);
  if (taken == 0) {
    SoundMgr::PlaySoundEffect("BlockPutFailed", 1.0f);
    return false;
  }
  int row = leftTop->mRow, col = leftTop->mCol;
  switch (dir) {
    case GlobalDefine::EMoveDir::Left: col -= taken; break;
    case GlobalDefine::EMoveDir::Right: col += taken; break;
    case GlobalDefine::EMoveDir::Up: row -= taken; break;
    case GlobalDefine::EMoveDir::Down: row += taken; break;
    default: return false;
  }
  // This drag has no held copy; it just carries the starting cell and the block through the common
  // landing.
  auto drag = std::make_unique<BlockDragInfo>();
  drag->mFromBlock = block;
  drag->mFromRow = leftTop->mRow;
  drag->mFromCol = leftTop->mCol;
  // The steps were limited to free cells, so row and column lie on the board and fit into a byte.
  return picker->LandBoardBlock(std::move(drag), static_cast<uint8_t>(row), static_cast<uint8_t>(col));
}

void BlockPicker::ResolveDrop() {
  BlockDragInfo& drag = *mBlockDragInfo;
  Block* hold = drag.mHoldBlock;
  uint8_t row = 0, col = 0;
  // What counts is the centre of the copy's left-top cell, not the pointer, because the model
  // places blocks by that cell.
  const bool onBoard = hold && mBoard->IsScreenPositionOnBoard(drag.HoldingBlockLeftTopCellPosInScreenSpace(), row, col);
  if (!onBoard) {
    // Off the board a moved block returns to its place without a sound, and a new one vanishes
    // with its copy.
    std::unique_ptr<BlockDragInfo> ended = std::move(mBlockDragInfo);
    ended->PutBack();
    return;
  }
  if (drag.mFromBlock) {
    // The drag changes owner here, so the reference above must not be used after this call.
    LandBoardBlock(std::move(mBlockDragInfo), row, col);
    return;
  }
  // A new block of the level editor: a refused place keeps it on the pointer.
  if (!hold->mBlockData) return;
  if (!mBoard->TryAddBlock(hold->mBlockData->Type(), row, col, hold->mBlockData->IsRed())) return;
  std::unique_ptr<BlockDragInfo> ended = std::move(mBlockDragInfo);
  // The board has made its own view by now, so the held copy can go. mFromBlock is null in the
  // handler call that follows.
  ended->PutDownToBoard();
  if (mPutdownBlockHandler) mPutdownBlockHandler(*ended, row, col);
}
