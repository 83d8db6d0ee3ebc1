#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/CellData.h"
#include "board/GlobalDefine.h"

namespace DataOfBoard {

// One block. On a board its cells are the board's own cell objects, first
// the top-left one; a template (id 0) or a normalized template owns fresh
// cells that belong to no board.
class BlockData {
 public:
  using EBlockType = GlobalDefine::EBlockType;

  BlockData(uint8_t blockID, bool isRed, EBlockType type);
  BlockData(const BlockData&) = delete;
  BlockData& operator=(const BlockData&) = delete;

  const std::vector<CellData*>& Cells() const { return mCells; }
  uint8_t BlockID() const { return mBlockID; }
  bool IsRed() const { return mIsRed == 1; }
  EBlockType Type() const { return mType; }
  // What every cell of this block is coded as in snapshots and level files:
  // id in bits 15-8, red in bit 7, type in bits 6-0.
  uint16_t CellCode() const {
    return static_cast<uint16_t>((mBlockID << 8) | (mIsRed << 7) | (static_cast<unsigned>(mType) & 0x7F));
  }

  static bool CanMoveHorizontally(EBlockType type);
  static bool CanMoveVertically(EBlockType type);

  // Stamps the cell with this block's id and appends it, unless this very
  // cell is already in the list.
  void AddCell(CellData* cell);
  // Empties every cell of the block (id 0), then the list.
  void RemoveAllCells();
  bool HasCell(const CellData* cell) const {
    for (const CellData* own : mCells) {
      if (own == cell) return true;
    }
    return false;
  }
  bool HasCell(uint8_t row, uint8_t col) const;
  // Null (and a log line) for a block without cells.
  CellData* GetLeftTopCell() const;
  CellData* GetLeftBottomCell() const;
  // Same id, type and colour; fresh cells at offsets from the top-left cell,
  // in the order of this block's cells.
  std::unique_ptr<BlockData> CreateNormalizedTemplate() const;
  // Adds a fresh cell that this block owns: how templates get their cells.
  CellData* AddNewCell(uint8_t row, uint8_t col);

 private:
  friend class BlockMap;
  friend class BoardData;
  // Turns a block that left its board into a new one, keeping the list's
  // capacity, so reloading a board allocates nothing.
  void Reuse(uint8_t blockID, bool isRed, EBlockType type);
  CellData* CornerCell(bool top, const char* missingText) const;

  std::vector<CellData*> mCells;
  std::vector<std::unique_ptr<CellData>> mOwnedCells;
  uint8_t mBlockID;
  uint8_t mIsRed;
  EBlockType mType;
};

}  // namespace DataOfBoard
