#pragma once

#include <cstdint>

// The board model. Snapshots (BoardSnapshot) and move lists (BoardMoves) live
// here too: they are the board's own compact forms, not a layer above it.
namespace DataOfBoard {

// One cell of a grid. Cells are objects with identity: a board owns one per
// grid position and its blocks point at those very objects, so cells are
// neither copied nor moved (CopyFrom copies the fields explicitly).
class CellData {
 public:
  static constexpr uint8_t EmptyCellID = 0;

  CellData() = default;
  CellData(uint8_t row, uint8_t col, uint8_t blockID = EmptyCellID) : mRow(row), mCol(col), mBlockID(blockID) {}
  CellData(const CellData&) = delete;
  CellData& operator=(const CellData&) = delete;

  bool IsEmpty() const { return mBlockID == EmptyCellID; }
  void CopyFrom(const CellData& other) {
    mRow = other.mRow;
    mCol = other.mCol;
    mBlockID = other.mBlockID;
  }

  uint8_t mRow = 0;
  uint8_t mCol = 0;
  uint8_t mBlockID = EmptyCellID;
};

}  // namespace DataOfBoard
