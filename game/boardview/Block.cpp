/*
 * Turns the block data of the board's model into a placed, scaled and coloured picture. The board
 * creates a view, gives it its data through LoadBlockData and then has it positioned; the position
 * is worked out from the block's left-top cell and the shared unit sizes, so those must be set
 * first. A view only borrows its block data, and a clone made for a drag points at the same data
 * as the view it was copied from.
 */
#include "game/boardview/Block.h"

#include <algorithm>

#include "board/CellData.h"
#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/catalogue/PlayedLevel.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImmediateLines.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/boardview/Board.h"
#include "services/progress/GlobalData.h"
#include "services/helpers/H.h"
#include "services/helpers/Resource.h"

using Engine::Vector3;

float Block::mBlockLocalUnitSize = 1.0f;
float Block::mBlockWorldUnitSize = 1.0f;

std::shared_ptr<const Resource> Block::GetBlockPrefab(EBlockType type) {
  // None and Max bound the valid types, so the range is checked before a name is asked for.
  if (type <= EBlockType::None || type >= EBlockType::Max) {
    Engine::Log::Error("No block prefab named for type:" + GlobalDefine::Name(type));
    return nullptr;
  }
  const std::string name = GlobalDefine::Name(type);
  auto prefab = H::GetResource(name, kPrefabFolder);
  if (!prefab || prefab->mKind != Resource::EKind::Prefab) {
    Engine::Log::Error("No block prefab named:" + name);
    return nullptr;
  }
  return prefab;
}

Engine::SpriteRenderer* Block::GetSprRenderer() {
  if (!mSprRenderer) mSprRenderer = GetComponent<Engine::SpriteRenderer>();
  return mSprRenderer;
}

void Block::LoadBlockData(const DataOfBoard::BlockData* data) {
  mBlockData = data;
  // Other blocks, and a red one whose template lists no pictures, keep the picture of their
  // template.
  if (!data || !data->IsRed() || m_SpritesForRed.empty()) return;
  size_t index = 0;
  if (const Level* level = PlayedLevel::sLevel) {
    if (const Category* category = LevelCategoryPackMgr::GetCategoryContainsLevel(level->LevelID())) {
      const int colour = Board::GetRedBlockColorIndex(category->mCategoryID);
      // An index beyond the pictures falls back to the first one, as do a missing level and a
      // missing category.
      if (colour >= 0 && static_cast<size_t>(colour) < m_SpritesForRed.size()) index = static_cast<size_t>(colour);
    }
  }
  if (Engine::SpriteRenderer* renderer = GetSprRenderer()) renderer->mSprite = m_SpritesForRed[index];
}

Block* Block::Clone() {
  // The copy is built from the type's template, not from this object, so scale and position have
  // to be carried over below.
  auto prefab = mBlockData ? GetBlockPrefab(mBlockData->Type()) : nullptr;
  Engine::Object* copy = prefab ? prefab->Instantiate(GetObject()->GetParent()) : nullptr;
  Block* block = copy ? copy->GetComponent<Block>() : nullptr;
  if (!block) {
    Engine::Log::Error("Board.CreateBlockItem: prefab not found! ");
    if (copy) Engine::Object::Destroy(copy);
    return nullptr;
  }
  copy->SetName("Clone_Block_" + std::to_string(mBlockData->BlockID()));
  block->LoadBlockData(mBlockData);
  copy->SetLocalScale(GetObject()->GetLocalScale());
  copy->SetLocalPosition(GetObject()->GetLocalPosition());
  return block;
}

Vector3 Block::LeftTopOffsetInUnits(EBlockType type) {
  switch (type) {
    case EBlockType::H_2: return {-0.5f, 0, 0};
    case EBlockType::H_3: return {-1.0f, 0, 0};
    case EBlockType::H_4: return {-1.5f, 0, 0};
    case EBlockType::V_2: return {0, 0.5f, 0};
    case EBlockType::V_3: return {0, 1.0f, 0};
    case EBlockType::V_4: return {0, 1.5f, 0};
    case EBlockType::SQ_2: return {-0.5f, 0.5f, 0};
    default: return {0, 0, 0};
  }
}

Vector3 Block::GetLeftTopCellLocalPositionDelta() const {
  return mBlockData ? LeftTopOffsetInUnits(mBlockData->Type()) * mBlockLocalUnitSize : Vector3{};
}

Vector3 Block::GetLeftTopCellWorldPositionDelta() const {
  return mBlockData ? LeftTopOffsetInUnits(mBlockData->Type()) * mBlockWorldUnitSize : Vector3{};
}

Vector3 Block::CalculateBlockLocalPosition() const {
  const DataOfBoard::CellData* leftTop = mBlockData ? mBlockData->GetLeftTopCell() : nullptr;
  // Without a cell the view sits at the root's origin, still at the depth of the placed blocks.
  if (!leftTop) return {0, 0, -0.03f};
  const float unit = mBlockLocalUnitSize;
  const Vector3 cellCentre{(static_cast<float>(leftTop->mCol) + 0.5f) * unit,
                           -(static_cast<float>(leftTop->mRow) + 0.5f) * unit, 0};
  // Subtracting the offset leads from the cell to the block's centre. With unit 1, an H_2 at row
  // 2, column 3 has its cell centre at (3.5, -2.5) and its own centre at (4, -2.5).
  Vector3 position = cellCentre - GetLeftTopCellLocalPositionDelta();
  position.z = -0.03f;
  return position;
}

void Block::RefreshBlockPosition() { GetObject()->SetLocalPosition(CalculateBlockLocalPosition()); }

void Block::DelayShow(float delayTime) {
  if (mBlockData && mBlockData->IsRed()) return;
  StartRoutine(DelayShowRoutine(delayTime));
}

Engine::Routine Block::DelayShowRoutine(float delayTime) {
  Engine::Object* self = GetObject();
  // The scale at the start is taken as the normal one, so the block must already have its final
  // scale when the routine begins.
  const Vector3 normal = self->GetLocalScale();
  Engine::SpriteRenderer* renderer = GetSprRenderer();
  if (renderer) renderer->SetEnabled(false);
  co_await Engine::WaitForSeconds(delayTime);
  if (renderer) renderer->SetEnabled(true);
  constexpr float kSpeed = 5.0f;
  float factor = 1.8f;
  self->SetLocalScale(normal * factor);
  // The scale falls from 1.8 to 0.9 at 5 per second, about 0.18 seconds, then rises back to 1 in
  // about 0.02; the clamps keep a long frame from overshooting either end.
  while (factor > 0.9f) {
    co_await Engine::WaitForNextFrame();
    factor = std::max(0.9f, factor - kSpeed * Engine::Time::DeltaTime());
    self->SetLocalScale(normal * factor);
  }
  while (factor < 1.0f) {
    co_await Engine::WaitForNextFrame();
    factor = std::min(1.0f, factor + kSpeed * Engine::Time::DeltaTime());
    self->SetLocalScale(normal * factor);
  }
  self->SetLocalScale(normal);
}

void Block::OnStart() {
  // Touches near the line between two blocks should find the right one.
  if (auto* collider = GetComponent<Engine::BoxCollider>()) collider->mSize = collider->mSize * 0.95f;
}

void Block::OnAfterRender() {
  if (!GlobalData::sIsEditorMode || !mSelected) return;
  Engine::SpriteRenderer* renderer = GetSprRenderer();
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!renderer || !camera) return;
  const Engine::Rect bounds = renderer->GetBounds();
  const Vector3 lower = camera->WorldToViewportPoint({bounds.x, bounds.y, 0});
  const Vector3 upper = camera->WorldToViewportPoint({bounds.x + bounds.width, bounds.y + bounds.height, 0});
  const float width = upper.x - lower.x, height = upper.y - lower.y;
  // The box stands off by one percent of the shorter side: bounds of 0.2 by 0.1 in the viewport
  // grow by 0.001 on each side, to 0.202 by 0.102.
  const float grow = std::min(width, height) * 0.01f;
  Engine::ImmediateLines::DrawRect({lower.x - grow, lower.y - grow, width + 2 * grow, height + 2 * grow},
                                   Engine::Color::White(), true);
}
