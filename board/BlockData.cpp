/*
 * Keeps two records of a block in agreement: the list of cells it covers and the block id stamped
 * into those cells. AddCell writes both and RemoveAllCells undoes both, so a caller that shifts a
 * block empties it first and then adds the new cells. The corner getters share one scan over the
 * list. Templates use the same path through AddNewCell, except that the block itself then owns the
 * cells.
 */
#include "board/BlockData.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace DataOfBoard {

BlockData::BlockData(uint8_t blockID, bool isRed, EBlockType type)
    : mBlockID(blockID), mIsRed(isRed ? 1 : 0), mType(type) {}

// Drops the old cell pointers without writing through them. During a snapshot load the old grid
// may already be freed, or its cells may already carry the ids of newly loaded blocks.
void BlockData::Reuse(uint8_t blockID, bool isRed, EBlockType type) {
  mCells.clear();
  mOwnedCells.clear();
  mBlockID = blockID;
  mIsRed = isRed ? 1 : 0;
  mType = type;
}

bool BlockData::CanMoveHorizontally(EBlockType type) {
  return type == EBlockType::H_2 || type == EBlockType::H_3 || type == EBlockType::H_4 || type == EBlockType::SQ_2;
}

bool BlockData::CanMoveVertically(EBlockType type) {
  return type == EBlockType::V_2 || type == EBlockType::V_3 || type == EBlockType::V_4 || type == EBlockType::SQ_2;
}

void BlockData::AddCell(CellData* cell) {
  // Compares addresses, so another cell object with the same row and column is still accepted.
  if (HasCell(cell)) {
    Engine::Log::Warning("BlockData.AddCell : Already contains this cell : " + std::to_string(cell->mRow) + "," +
                         std::to_string(cell->mCol));
    return;
  }
  cell->mBlockID = mBlockID;
  mCells.push_back(cell);
}

void BlockData::RemoveAllCells() {
  // The stamps go first, because the list is the only way from the block to its cells.
  for (CellData* cell : mCells) cell->mBlockID = CellData::EmptyCellID;
  mCells.clear();
}

bool BlockData::HasCell(uint8_t row, uint8_t col) const {
  return std::any_of(mCells.begin(), mCells.end(),
                     [&](const CellData* cell) { return cell->mRow == row && cell->mCol == col; });
}

// The cell of the topmost (or bottommost) row that lies furthest left.
CellData* BlockData::CornerCell(bool top, const char* missingText) const {
  if (mCells.empty()) {
    Engine::Log::Warning(missingText + std::to_string(mBlockID));
    return nullptr;
  }
  CellData* best = mCells.front();
  for (CellData* cell : mCells) {
    bool betterRow = top ? cell->mRow < best->mRow : cell->mRow > best->mRow;
    // A tie on the row goes to the smaller column. For (2,3), (2,2), (3,2) the top scan starts at
    // (2,3), takes (2,2) on the tie and keeps it, while the bottom scan ends at (3,2).
    if (betterRow || (cell->mRow == best->mRow && cell->mCol < best->mCol)) best = cell;
  }
  return best;
}

CellData* BlockData::GetLeftTopCell() const {
  return CornerCell(true, "BlockData.GetLeftTopCell : No cell in this block: ");
}

CellData* BlockData::GetLeftBottomCell() const {
  return CornerCell(false, "BlockData.GetLeftBottomCell : No cell in this block: ");
}

std::unique_ptr<BlockData> BlockData::CreateNormalizedTemplate() const {
  auto normalized = std::make_unique<BlockData>(mBlockID, IsRed(), mType);
  const CellData* topLeft = GetLeftTopCell();
  if (!topLeft) return normalized;
  for (const CellData* cell : mCells) {
    // Cells (2,3) and (2,4) become (0,0) and (0,1). The subtraction is done in int and narrowed
    // afterwards, so no cell may lie left of the top-left one.
    normalized->AddNewCell(static_cast<uint8_t>(cell->mRow - topLeft->mRow),
                           static_cast<uint8_t>(cell->mCol - topLeft->mCol));
  }
  return normalized;
}

CellData* BlockData::AddNewCell(uint8_t row, uint8_t col) {
  // Each cell is a separate allocation, so the raw pointers in mCells stay valid when this vector
  // grows.
  mOwnedCells.push_back(std::make_unique<CellData>(row, col));
  CellData* cell = mOwnedCells.back().get();
  AddCell(cell);
  return cell;
}

}  // namespace DataOfBoard
