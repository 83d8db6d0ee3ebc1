/*
 * Carries one drag from its start to its end. A start function makes the held copy, Update moves
 * it after the pointer once per call, and PutBack or PutDownToBoard both end in Finish, which
 * shows the board's block again and destroys the copy. The board's model is not touched here:
 * whoever ends the drag moves the block first. A drag without a held copy is allowed, and Update
 * then does nothing.
 */
#include "game/boardview/BlockDragInfo.h"

#include <algorithm>
#include <cmath>

#include "board/BlockTemplate.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Layers.h"
#include "game/boardview/Block.h"
#include "services/progress/GlobalData.h"
#include "services/helpers/Resource.h"

using Engine::Vector3;

float BlockDragInfo::mHoldBlockZ = -0.1f;

namespace {

// Picking casts its ray against the layer "Block" alone, so a held copy on another layer cannot be
// hit in place of a placed block. Just the object and its direct children are changed.
void MoveToDefaultLayer(Engine::Object* object) {
  const int layer = Engine::Layers::NameToLayer("Default");
  object->SetLayer(layer);
  for (size_t i = 0; i < object->GetChildCount(); ++i) object->GetChild(i)->SetLayer(layer);
}

}  // namespace

std::unique_ptr<BlockDragInfo> BlockDragInfo::StartDragFromBoard(Block* fromObj, const Vector3& mouseToCenterPosDelta,
                                                                 const Engine::Rect& moveRestrictRect) {
  auto drag = std::make_unique<BlockDragInfo>();
  drag->mMouseToCenterPosDelta = mouseToCenterPosDelta;
  drag->mHoldBlockMoveRestrictRect = moveRestrictRect;
  // The result is never null here; without a block it simply has no held copy and IsDraging is
  // false.
  if (!fromObj) return drag;
  drag->mHoldBlockInitPosition = fromObj->GetObject()->GetPosition();
  drag->mFromBlock = fromObj;
  if (const auto* leftTop = fromObj->mBlockData ? fromObj->mBlockData->GetLeftTopCell() : nullptr) {
    drag->mFromRow = leftTop->mRow;
    drag->mFromCol = leftTop->mCol;
  }
  drag->mHoldBlock = fromObj->Clone();
  if (drag->mHoldBlock) {
    Engine::Object* hold = drag->mHoldBlock->GetObject();
    hold->SetParent(nullptr, true);
    Vector3 position = hold->GetPosition();
    position.z = mHoldBlockZ;
    hold->SetPosition(position);
    MoveToDefaultLayer(hold);
  }
  // The block is hidden even when no copy could be made; Finish shows it again in either case.
  fromObj->GetObject()->Hide();
  return drag;
}

std::unique_ptr<BlockDragInfo> BlockDragInfo::StartDragOfNewCreated(GlobalDefine::EBlockType type, bool isRed) {
  auto prefab = Block::GetBlockPrefab(type);
  Engine::Object* object = prefab ? prefab->Instantiate(nullptr) : nullptr;
  Block* block = object ? object->GetComponent<Block>() : nullptr;
  if (!block) {
    if (object) Engine::Object::Destroy(object);
    return nullptr;
  }
  object->SetName("HoldingBlock_NewCreated");
  // The copy owns the template data it shows: it belongs to no board.
  static std::unique_ptr<DataOfBoard::BlockData> sTemplates[2][static_cast<int>(GlobalDefine::EBlockType::Max)];
  // One template per colour and type is kept for the whole run, so the pointer held by the view
  // stays valid after the drag. The index fits because GetBlockPrefab has already refused None,
  // Max and anything beyond.
  auto& data = sTemplates[isRed ? 1 : 0][static_cast<int>(type)];
  if (!data) data = DataOfBoard::BlockTemplate::GetTemplateBlock(type, isRed);
  block->LoadBlockData(data.get());
  if (auto* renderer = block->GetSprRenderer()) {
    const Engine::Rect bounds = renderer->GetBounds();
    float shorter = std::min(bounds.width, bounds.height);
    // The shorter side of a picture spans one cell, except for the square block, where it spans
    // two.
    if (type == GlobalDefine::EBlockType::SQ_2) shorter *= 0.5f;
    if (shorter > 0) {
      // A cell of 0.9 and a picture 1.2 wide per cell give a scale of 0.75.
      const float scale = Block::mBlockWorldUnitSize / shorter;
      object->SetLocalScale({scale, scale, scale});
    }
  }
  MoveToDefaultLayer(object);
  auto drag = std::make_unique<BlockDragInfo>();
  drag->mHoldBlock = block;
  drag->mHoldBlockInitPosition = object->GetPosition();
  return drag;
}

// The action runs while the copy still exists. mFromBlock and the starting cell are kept, so they
// can still be read after the drag has ended.
void BlockDragInfo::Finish(const std::function<void()>& action) {
  if (action) action();
  if (mFromBlock) mFromBlock->GetObject()->Show();
  if (mHoldBlock) Engine::Object::Destroy(mHoldBlock->GetObject());
  mHoldBlock = nullptr;
}

void BlockDragInfo::PutBack(const std::function<void()>& putBackAction) { Finish(putBackAction); }

void BlockDragInfo::PutDownToBoard(const std::function<void()>& putDownAction) { Finish(putDownAction); }

void BlockDragInfo::Update(const Vector3& pointerScreenPosition) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!mHoldBlock || !camera) return;
  Vector3 wanted = camera->ScreenToWorldPoint(pointerScreenPosition);
  wanted.z = mHoldBlockZ;
  // The grip's z is 0, so the subtraction leaves the depth set above unchanged.
  wanted = wanted - mMouseToCenterPosDelta;
  Engine::Object* hold = mHoldBlock->GetObject();
  if (GlobalData::sIsEditorMode) {
    hold->SetPosition(wanted);
    return;
  }
  Engine::Rect& range = mHoldBlockMoveRestrictRect;
  // The range holds positions of the block's centre. A side of length 0 pins that axis, which
  // keeps a horizontal block in its row.
  wanted.x = std::clamp(wanted.x, range.x, range.xMax());
  wanted.y = std::clamp(wanted.y, range.y, range.yMax());
  hold->SetPosition(wanted);
  // A square block picks one axis per drag, the one it first moved along.
  if (mAxisLocked || range.width <= 0 || range.height <= 0) return;
  const float dx = wanted.x - mHoldBlockInitPosition.x, dy = wanted.y - mHoldBlockInitPosition.y;
  // Up to 0.1 world units the direction is left open. An offset of (0.09, 0.08) has length 0.12
  // and locks the drag to the horizontal; equal offsets choose the vertical.
  if (std::sqrt(dx * dx + dy * dy) <= 0.1f) return;
  mAxisLocked = true;
  if (std::abs(dx) > std::abs(dy)) {
    // Collapsing the range does not move the copy now; the clamp in the next Update takes it back
    // to the starting line.
    range.y = mHoldBlockInitPosition.y;
    range.height = 0;
  } else {
    range.x = mHoldBlockInitPosition.x;
    range.width = 0;
  }
}

Vector3 BlockDragInfo::HoldingBlockLeftTopCellPos() const {
  if (!mHoldBlock) return {};
  // The world delta is used because the copy has no parent, so its position is not in the board's
  // local space.
  return mHoldBlock->GetObject()->GetPosition() + mHoldBlock->GetLeftTopCellWorldPositionDelta();
}

Vector3 BlockDragInfo::HoldingBlockLeftTopCellPosInScreenSpace() const {
  const Engine::Camera* camera = Engine::Camera::Main();
  return camera ? camera->WorldToScreenPoint(HoldingBlockLeftTopCellPos()) : Vector3{};
}
