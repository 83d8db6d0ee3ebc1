/*
 * Joins the board's model to its views and its geometry. LoadBoardData takes over a model, lets
 * InitBoarders set the cell size and move the borders, and then creates one view per block; this
 * order matters, since views and exit markers are placed with the sizes and borders set just
 * before. Later changes go to the model first, and views follow only when it agrees. The remaining
 * functions translate between screen, world and cells, and work out how far a block may slide.
 * Rows count downwards from the top while y grows upwards, hence the minus signs on rows.
 */
#include "game/boardview/Board.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "board/BlockTemplate.h"
#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/boardview/Block.h"
#include "game/boardview/BlockDragInfo.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"
#include "services/helpers/H.h"
#include "services/helpers/Resource.h"
#include "services/helpers/UIAdapter.h"

using DataOfBoard::BlockData;
using DataOfBoard::BoardData;
using Engine::Object;
using Engine::Vector3;

namespace {

// A border's collider box in the board's local space.
struct BorderBox {
  Vector3 centre;
  float halfWidth = 0;
  float halfHeight = 0;
};

// Works from position, scale and collider alone; a rotation of the border is not counted. Without
// a collider the box shrinks to a point at the border's position, and without a border it is all
// zero.
BorderBox BoxOf(const Object* border) {
  BorderBox box;
  if (!border) return box;
  const Vector3 scale = border->GetLocalScale();
  const auto* collider = border->GetComponent<Engine::BoxCollider>();
  const Vector3 centre = collider ? collider->mCenter : Vector3{};
  const Vector3 size = collider ? collider->mSize : Vector3{};
  box.centre = border->GetLocalPosition() + Vector3{centre.x * scale.x, centre.y * scale.y, centre.z * scale.z};
  box.halfWidth = std::abs(size.x * scale.x) * 0.5f;
  box.halfHeight = std::abs(size.y * scale.y) * 0.5f;
  return box;
}

// Moves a border so that its collider's centre lands at x (or y), keeping the rest.
void PlaceBorderX(Object* border, float centreX) {
  if (!border) return;
  Vector3 position = border->GetLocalPosition();
  // The object moves by the distance its collider's centre is off. With the object at -3.2, its
  // collider centre at -3 and -3.5 wanted, it moves by -0.5 to -3.7.
  position.x += centreX - BoxOf(border).centre.x;
  border->SetLocalPosition(position);
}

void PlaceBorderY(Object* border, float centreY) {
  if (!border) return;
  Vector3 position = border->GetLocalPosition();
  position.y += centreY - BoxOf(border).centre.y;
  border->SetLocalPosition(position);
}

std::mt19937& ShowRandom() {
  static std::mt19937 random(std::random_device{}());
  return random;
}

}  // namespace

Board* Board::CreateBoard(EBoardType type) {
  const std::string name = GlobalDefine::Name(type);
  if (name.empty()) {
    Engine::Log::Error("No prefab name for board type:" + name);
    return nullptr;
  }
  auto prefab = H::GetResource(name, kPrefabFolder);
  if (!prefab || prefab->mKind != Resource::EKind::Prefab) {
    Engine::Log::Error("No prefab file named :" + name + "in folder Prefabs/Boards");
    return nullptr;
  }
  Object* object = prefab->Instantiate(nullptr);
  Board* board = object ? object->GetComponent<Board>() : nullptr;
  if (!board) {
    if (object) Object::Destroy(object);
    return nullptr;
  }
  const float scale =
      std::min(ScreenScaleFactor(Engine::Screen::Width(), Engine::Screen::Height()), UIAdapter::ScreenRatioChangedValue());
  // The scale has to be set before a model is loaded, because InitBoarders reads it into the world
  // size of a cell.
  object->SetLocalScale({scale, scale, scale});
  return board;
}

// Screens wider than 2:3 get a slightly smaller board: 1536 by 2048 is 0.75 and gives 0.95, while
// 1080 by 1920 is 0.5625 and gives 1. A height of 0 gives 1 and avoids the division.
float Board::ScreenScaleFactor(float screenWidth, float screenHeight) {
  return screenHeight > 0 && screenWidth / screenHeight > 0.6666667f ? 0.95f : 1.0f;
}

uint8_t Board::RowCountOfType(EBoardType type) {
  switch (type) {
    case EBoardType::Board_5: return 5;
    case EBoardType::Board_6: return 6;
    case EBoardType::Board_7: return 7;
    case EBoardType::Board_8: return 8;
  }
  return 1;
}

uint8_t Board::ColCountOfType(EBoardType type) { return RowCountOfType(type); }

// Positions past the fifth share index 4, and an unknown category gets 0.
int Board::GetRedBlockColorIndex(uint16_t categoryID) {
  const Category* category = LevelCategoryPackMgr::GetCategory(categoryID);
  return std::min(4, category ? category->IndexInGroupType() : 0);
}

void Board::OnCreated() { SetExitLightVisible(false); }

void Board::OnShown() { EventMgr::AddEventHandler("OnBlockPutDown", EventCallBack(this, &Board::OnBlockPutDown)); }

// The callback is built anew for the removal, so object, method and event name must match those in
// OnShown.
void Board::OnHidden() { EventMgr::RemoveEventHandler("OnBlockPutDown", EventCallBack(this, &Board::OnBlockPutDown)); }

void Board::OnStart() {
  SetExitLightVisible(false);
  // Placed blocks sit 0.03 local units in front of the root, so 0.1 brings a held copy in front of
  // them.
  if (m_BlockRoot) BlockDragInfo::mHoldBlockZ = m_BlockRoot->GetPosition().z - 0.1f;
}

// Fits the cell size to the space between the borders, then moves the borders to enclose exactly
// row by col cells centred on the board's origin. The two corner objects mark the inner area for
// IsScreenPositionOnBoard; being children of the board, they follow its scale and position.
void Board::InitBoarders(uint8_t row, uint8_t col) {
  if (mBoardRect_Min) Object::Destroy(mBoardRect_Min);
  if (mBoardRect_Max) Object::Destroy(mBoardRect_Max);
  mBoardRect_Min = Object::Create("BoardRect_Min", GetObject());
  mBoardRect_Max = Object::Create("BoardRect_Max", GetObject());
  // With no cells there is nothing to divide by; the corners exist but stay unplaced, and the unit
  // sizes keep their earlier values.
  if (row == 0 || col == 0) return;

  // All four boxes are measured before any border moves, since the cell size depends on the
  // original gaps.
  const BorderBox up = BoxOf(m_Boarder_Up), down = BoxOf(m_Boarder_Down);
  const BorderBox left = BoxOf(m_Boarder_Left), right = BoxOf(m_Boarder_Right);
  const float innerWidth = (right.centre.x - right.halfWidth) - (left.centre.x + left.halfWidth);
  const float innerHeight = (up.centre.y - up.halfHeight) - (down.centre.y + down.halfHeight);
  // An inner area of 6 by 6 gives a unit of 1 for 6 rows and columns, and 1.2 for 5.
  const float unit = std::max(innerWidth, innerHeight) / static_cast<float>(std::min(row, col));
  Block::mBlockLocalUnitSize = unit;
  Block::mBlockWorldUnitSize = unit * GetObject()->GetWorldScale().y;

  const float w = unit * static_cast<float>(col), h = unit * static_cast<float>(row);
  // Half the border's thickness is added outwards, so its inner edge, not its centre, meets the
  // cells.
  PlaceBorderX(m_Boarder_Left, -w / 2 - left.halfWidth);
  PlaceBorderX(m_Boarder_Right, w / 2 + right.halfWidth);
  PlaceBorderY(m_Boarder_Down, -h / 2 - down.halfHeight);
  PlaceBorderY(m_Boarder_Up, h / 2 + up.halfHeight);
  // The block root becomes the outer corner of cell (0, 0), whose centre is then half a unit right
  // and half a unit down.
  if (m_BlockRoot) m_BlockRoot->SetLocalPosition({-w / 2, h / 2, -0.01f});

  // The borders have moved, so their boxes are measured again.
  const BorderBox placedLeft = BoxOf(m_Boarder_Left), placedRight = BoxOf(m_Boarder_Right);
  const BorderBox placedUp = BoxOf(m_Boarder_Up), placedDown = BoxOf(m_Boarder_Down);
  mBoardRect_Min->SetLocalPosition(
      {placedLeft.centre.x + placedLeft.halfWidth, placedDown.centre.y + placedDown.halfHeight, 0});
  mBoardRect_Max->SetLocalPosition(
      {placedRight.centre.x - placedRight.halfWidth, placedUp.centre.y - placedUp.halfHeight, 1});
}

void Board::LoadBoardData(std::unique_ptr<BoardData> data, bool showWithAnimation) {
  // The views point into block data owned by the old model, so they are dropped before it is
  // replaced. Passing null therefore leaves an empty board.
  for (auto& [id, block] : mBlockDic) Object::Destroy(block->GetObject());
  mBlockDic.clear();
  mBoardData = std::move(data);
  if (!mBoardData) return;
  InitBoarders(mBoardData->Row(), mBoardData->Col());
  PlaceExitLight();
  // Each block draws its own delay, so the blocks appear one after another within 0.2 seconds.
  std::uniform_real_distribution<float> delay(0.2f, 0.4f);
  for (const BlockData& blockData : mBoardData->BlockDic()) {
    Block* block = CreateBlockItem(blockData);
    // A block without a view stays in the model and still blocks its cells, but GetBlock returns
    // null for it.
    if (!block) continue;
    mBlockDic[blockData.BlockID()] = block;
    if (showWithAnimation) block->DelayShow(delay(ShowRandom()));
  }
}

// The view keeps the address of the data, so the caller must pass a block that lives in the model,
// not a temporary one.
Block* Board::CreateBlockItem(const BlockData& data) {
  auto prefab = Block::GetBlockPrefab(data.Type());
  Object* object = prefab ? prefab->Instantiate(nullptr) : nullptr;
  Block* block = object ? object->GetComponent<Block>() : nullptr;
  if (!block) {
    if (object) Object::Destroy(object);
    Engine::Log::Error("Board.CreateBlockItem: prefab not found! ");
    return nullptr;
  }
  object->SetName("Block_" + std::to_string(data.BlockID()));
  block->LoadBlockData(&data);
  object->SetParent(m_BlockRoot ? m_BlockRoot : GetObject(), false);
  // The bounds below have to be measured at local scale 1 under the root, so that they include
  // just the scale of the parents.
  object->SetLocalScale({1, 1, 1});
  object->SetLocalPosition({});
  if (Engine::SpriteRenderer* renderer = block->GetSprRenderer()) {
    const Engine::Rect bounds = renderer->GetBounds();
    float shorter = std::min(bounds.width, bounds.height);
    if (data.Type() == EBlockType::SQ_2) shorter *= 0.5f;
    if (shorter > 0) {
      // Bounds and unit are both in world space, so the parents' scale cancels out: on a board
      // scaled by 0.95, a cell of 0.95 and a picture measured at 0.95 give a local scale of 1.
      const float scale = Block::mBlockWorldUnitSize / shorter;
      object->SetLocalScale({scale, scale, scale});
    }
  }
  block->RefreshBlockPosition();
  return block;
}

Block* Board::TryAddBlock(EBlockType type, uint8_t atRow, uint8_t atCol, bool isRed) {
  if (!mBoardData) return nullptr;
  auto templateBlock = DataOfBoard::BlockTemplate::GetTemplateBlock(type, isRed);
  // The model decides whether the block fits; when it refuses, no view is made.
  if (!templateBlock || !mBoardData->TryAddBlockFromTemplate(*templateBlock, atRow, atCol, isRed)) return nullptr;
  // The template carries no place on this board, so the block that was really added is looked up
  // through its cell.
  const BlockData* added = mBoardData->GetBlockContainsCell(atRow, atCol);
  if (!added) return nullptr;
  Block* block = CreateBlockItem(*added);
  if (block) mBlockDic[added->BlockID()] = block;
  return block;
}

void Board::DeleteBlock(Block* block) {
  if (!block || !block->mBlockData || !mBoardData) return;
  const uint8_t id = block->mBlockData->BlockID();
  auto found = mBlockDic.find(id);
  // A held copy shares its block data, and so its ID, with the board's view; only the registered
  // view may delete the block.
  if (found == mBlockDic.end() || found->second != block) return;
  mBlockDic.erase(found);
  // The pointer is cleared before the model drops the block, so that the view does not keep one to
  // deleted data.
  block->mBlockData = nullptr;
  mBoardData->DeleteBlock(id);
  Object::Destroy(block->GetObject());
}

bool Board::TryPutBlockTo(uint8_t blockID, uint8_t toRow, uint8_t toCol) {
  // A refused move leaves the model's answer as the result and the view where it was.
  if (!mBoardData || !mBoardData->TryPutBlockTo(blockID, toRow, toCol)) return false;
  if (Block* block = GetBlock(blockID)) block->RefreshBlockPosition();
  return true;
}

Block* Board::GetBlock(uint8_t blockID) const {
  auto found = mBlockDic.find(blockID);
  return found == mBlockDic.end() ? nullptr : found->second;
}

Block* Board::GetRedBlock() const {
  for (const auto& [id, block] : mBlockDic) {
    if (block->mBlockData && block->mBlockData->IsRed()) return block;
  }
  return nullptr;
}

std::vector<Block*> Board::GetSelectedBlock() const {
  std::vector<Block*> selected;
  for (const auto& [id, block] : mBlockDic) {
    if (block->mSelected) selected.push_back(block);
  }
  return selected;
}

bool Board::IsScreenPositionOnBoard(const Vector3& screenPosition, uint8_t& atRow, uint8_t& atCol) const {
  atRow = 0;
  atCol = 0;
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera || !mBoardData || !mBoardRect_Min || !mBoardRect_Max) return false;
  const Vector3 point = camera->ScreenToWorldPoint(screenPosition);
  const Vector3 min = mBoardRect_Min->GetPosition(), max = mBoardRect_Max->GetPosition();
  // The edges themselves count as outside; the cell is then reported as (0, 0) along with false.
  if (!(point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y)) return false;
  const float cell = (max.x - min.x) / static_cast<float>(mBoardData->Row());
  // Rows are measured down from the top edge, columns from the left. With cells of 1 and corners
  // at (-3, -3) and (3, 3), the point (0.4, 1.2) gives row 1 and column 3.
  const int row = static_cast<int>((max.y - point.y) / cell);
  const int col = static_cast<int>((point.x - min.x) / cell);
  // Rounding close to an edge could yield an index one too high, so both are held to the board's
  // cells.
  atRow = static_cast<uint8_t>(std::clamp(row, 0, mBoardData->Row() - 1));
  atCol = static_cast<uint8_t>(std::clamp(col, 0, mBoardData->Col() - 1));
  return true;
}

Vector3 Board::CellCenterInWorldSpace(uint8_t row, uint8_t col) const {
  if (!m_BlockRoot) return {};
  const float unit = Block::mBlockWorldUnitSize;
  const Vector3 root = m_BlockRoot->GetPosition();
  // With the root at (-3, 3) and a unit of 1, row 2, column 5 lies at (2.5, 0.5). The cell is not
  // checked against the board's size.
  return {root.x + (static_cast<float>(col) + 0.5f) * unit, root.y - (static_cast<float>(row) + 0.5f) * unit, root.z};
}

Vector3 Board::CellCenterInScreenSpace(uint8_t row, uint8_t col) const {
  const Engine::Camera* camera = Engine::Camera::Main();
  return camera ? camera->WorldToScreenPoint(CellCenterInWorldSpace(row, col)) : Vector3{};
}

// Tries one more step at a time and stops at the first shifted cell that is off the board or held
// by another block. An H_2 on columns 1 and 2 with a block at column 5 gets 2 steps. Callers must
// have checked that a model is loaded.
int Board::FreeSteps(const BlockData& block, int dRow, int dCol) const {
  int steps = 0;
  for (int k = 1;; ++k) {
    for (const DataOfBoard::CellData* cell : block.Cells()) {
      const int row = cell->mRow + dRow * k, col = cell->mCol + dCol * k;
      const DataOfBoard::CellData* target = mBoardData->GetCell(row, col);
      if (!target) return steps;
      const uint8_t owner = mBoardData->GetBlockIDContainsCell(row, col);
      // The block's own cells count as free, because it leaves them as it moves.
      if (owner != DataOfBoard::CellData::EmptyCellID && owner != block.BlockID()) return steps;
    }
    // Reached once every cell of the block has passed, so a step counts for the whole block or not
    // at all.
    steps = k;
  }
}

int Board::FreeSteps(uint8_t blockID, GlobalDefine::EMoveDir dir) const {
  const BlockData* block = mBoardData ? mBoardData->GetBlock(blockID) : nullptr;
  if (!block) return 0;
  using EMoveDir = GlobalDefine::EMoveDir;
  const bool horizontal = dir == EMoveDir::Left || dir == EMoveDir::Right;
  // The type fixes the axis, so a horizontal block has no free steps up or down even beside empty
  // cells.
  if (horizontal ? !BlockData::CanMoveHorizontally(block->Type()) : !BlockData::CanMoveVertically(block->Type())) {
    return 0;
  }
  switch (dir) {
    case EMoveDir::Left: return FreeSteps(*block, 0, -1);
    case EMoveDir::Right: return FreeSteps(*block, 0, 1);
    case EMoveDir::Up: return FreeSteps(*block, -1, 0);
    case EMoveDir::Down: return FreeSteps(*block, 1, 0);
    default: return 0;
  }
}

// The range is that of the block's centre, not of the area it covers. With the centre at x 0, a
// unit of 1, one free step left and two right, it runs from -1 with width 3. An axis the type
// cannot use keeps length 0, and an unknown block gets an empty range.
Engine::Rect Board::GetBlockMoveRistrictAreaInWordSpace(uint8_t blockID) const {
  const Block* view = GetBlock(blockID);
  const BlockData* block = mBoardData ? mBoardData->GetBlock(blockID) : nullptr;
  if (!view || !block) return {};
  const Vector3 position = view->GetObject()->GetPosition();
  const float unit = Block::mBlockWorldUnitSize;
  float xMin = position.x, xMax = position.x, yMin = position.y, yMax = position.y;
  if (BlockData::CanMoveHorizontally(block->Type())) {
    xMin -= unit * static_cast<float>(FreeSteps(*block, 0, -1));
    xMax += unit * static_cast<float>(FreeSteps(*block, 0, 1));
  }
  if (BlockData::CanMoveVertically(block->Type())) {
    // A higher row lies lower in the world, so steps down the rows extend the lower end of y.
    yMin -= unit * static_cast<float>(FreeSteps(*block, 1, 0));
    yMax += unit * static_cast<float>(FreeSteps(*block, -1, 0));
  }
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void Board::SetExitLightVisible(bool visible) {
  if (m_ExitLight) m_ExitLight->SetShown(visible);
}

// Must run after InitBoarders, since it reads the placed right border and the block root. Light
// and gate share the exit row's height; without an exit cell both stay where they are.
void Board::PlaceExitLight() {
  const DataOfBoard::CellData* exit = mBoardData ? mBoardData->GetExitCell() : nullptr;
  if (!exit || !m_BlockRoot) return;
  const BorderBox right = BoxOf(m_Boarder_Right);
  const Vector3 root = m_BlockRoot->GetLocalPosition();
  for (Object* marker : {m_ExitLight, m_ExitGate}) {
    if (!marker) continue;
    Vector3 position = marker->GetLocalPosition();
    position.x = right.centre.x;
    // With the root at y 3 and a unit of 1, an exit in row 2 puts the markers at 0.5.
    position.y = root.y - (static_cast<float>(exit->mRow) + 0.5f) * Block::mBlockLocalUnitSize;
    marker->SetLocalPosition(position);
  }
}

void Board::OnBlockPutDown(const std::any& param) {
  (void)param;
  if (GlobalData::sIsEditorMode || !mBoardData) return;
  // Asked anew after each put-down, so the light also goes out when a move blocks the way again.
  // The model must already hold the move by then.
  SetExitLightVisible(mBoardData->IsClearToExit());
}
