#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BlockData.h"
#include "board/BlockMap.h"
#include "board/BlockMoveableData.h"
#include "board/BoardMoves.h"
#include "board/BoardSnapshot.h"
#include "board/CellData.h"
#include "board/GlobalDefine.h"

namespace Engine {
class BinaryReader;
class BinaryWriter;
}  // namespace Engine

namespace DataOfBoard {

// One puzzle: a grid of cells and the blocks on it, with the move rules.
// Row 0 is the top row, column 0 the leftmost; Up and Down change the row.
//
// The board owns its cells, which keep their addresses until the grid is
// rebuilt (a snapshot of another size, or a level file, is loaded), and its
// blocks, which point at those cells. A block pointer stays valid until the
// block is deleted or the board is reloaded. Boards are not copied (copy
// through a snapshot) and not shared between threads.
//
// Lookups take any int: positions outside the grid are not an error, they
// give null or 0, and moves that would leave the grid fail.
class BoardData {
 public:
  using EBlockType = GlobalDefine::EBlockType;
  using EMoveDir = GlobalDefine::EMoveDir;
  using BlockMoveData = BoardMoves::BlockMoveData;

  BoardData() = default;
  BoardData(uint8_t row, uint8_t col);
  BoardData(const BoardData&) = delete;
  BoardData& operator=(const BoardData&) = delete;
  // Cells and blocks move with the board, so their addresses stay valid; a
  // moved-from board is empty.
  BoardData(BoardData&& other) noexcept { *this = std::move(other); }
  BoardData& operator=(BoardData&& other) noexcept;

  uint8_t Row() const { return mRow; }
  uint8_t Col() const { return mCol; }
  // The blocks in block order.
  const BlockMap& BlockDic() const { return mBlockDic; }
  BlockData* GetBlock(uint8_t blockID) const { return mBlockDic.Find(blockID); }

  CellData* GetCell(int row, int col) const {
    if (row < 0 || col < 0 || row >= mRow || col >= mCol) return nullptr;
    return &mBoardCells[row * mCol + col];
  }
  uint8_t GetBlockIDContainsCell(int row, int col) const;
  BlockData* GetBlockContainsCell(int row, int col) const;
  bool IsCellAvailableAndEmpty(int row, int col) const;
  BlockData* GetRedBlock() const;
  // The smallest unused id from 1; 0 when 1 to 254 are all taken.
  uint8_t NextBlockID() const;

  // Places a new block of the template's shape with its top-left cell at
  // (atRow, atCol) under the next free id; false, changing nothing, when a
  // cell would be outside the grid or taken.
  bool TryAddBlockFromTemplate(const BlockData& templateBlock, uint8_t atRow, uint8_t atCol, bool isRed);
  void DeleteBlock(uint8_t blockId);
  // Moves the block, whatever lies between, so that its top-left cell lands
  // on (toRow, toCol); the destination may overlap the block's own cells.
  bool TryPutBlockTo(uint8_t blockID, uint8_t toRow, uint8_t toCol);
  // Re-places the block with its top-left cell at (toRow, toCol) for callers
  // that have checked the way. A destination outside the grid or on another
  // block is a broken invariant: it is logged and the block stays.
  void DoBlockMoveWithoutCheck(uint8_t blockID, uint8_t toRow, uint8_t toCol);
  // One-cell slides along the block type's own axes.
  bool TryBlockMoveLeft(uint8_t blockID) { return TryBlockMove(blockID, EMoveDir::Left); }
  bool TryBlockMoveRight(uint8_t blockID) { return TryBlockMove(blockID, EMoveDir::Right); }
  bool TryBlockMoveUp(uint8_t blockID) { return TryBlockMove(blockID, EMoveDir::Up); }
  bool TryBlockMoveDown(uint8_t blockID) { return TryBlockMove(blockID, EMoveDir::Down); }
  bool TryBlockMove(uint8_t blockID, EMoveDir dir);

  // The rightmost cell of the middle row (the upper one on even boards).
  CellData* GetExitCell() const;
  // Whether nothing but the red block lies in the exit row from the red
  // block's top-left column to the exit.
  bool IsClearToExit() const;
  std::vector<CellData*> GetAllEmptyCells() const;
  // The free ranges of every block, in block order.
  std::vector<BlockMoveableData> GetAllBlockMoveData() const;
  // Tokens of the types present, in the order h2 h3 h4 v2 v3 v4 sq2.
  std::string GetUsedBlockTypeString() const;
  static std::string GetCanUseBlockTypeStringFromLevelData(std::string_view typeStrFromLevelData);

  // Empty when the stored solution, replayed on a copy one cell at a time,
  // ends with the red block on the exit; otherwise why not. A board without
  // moves has no solution to replay.
  std::string StoredSolutionProblem() const;

  // Empty when the board is one a game can hold: a square of 5 to 8 cells a
  // side whose blocks each fill their type's shape (a straight run along the
  // type's axis of its length, or a 2x2 square), with at most one red block;
  // otherwise why not. The editor's work in progress may lack the red block.
  std::string ShapeProblem() const;
  // ShapeProblem, and the one red block that play needs.
  std::string PlayProblem() const;
  static constexpr int kSmallestSide = 5;
  static constexpr int kLargestSide = 8;

  // The block ids row by row and, when asked and present, the solution.
  std::string ToLogText(bool logMoves) const;
  void Log(bool logMoves) const;

  // The code of a cell of this board; a cell naming no block of the board
  // gives just its id in bits 15-8.
  uint16_t CellToUShortValue(const CellData& cell) const;
  BoardSnapshotPtr CreateSnapshot() const;
  // Replaces the content by the snapshot's, keeping the cell objects when the
  // size matches; drops the move list and keeps mUseSteps.
  void LoadFromSnapshot(const BoardSnapshot& snapshot);
  static std::unique_ptr<BoardData> CreateFromSnapshot(const BoardSnapshot& snapshot);
  // A copy of this board after the move, or null (with a log) when the move
  // is not possible.
  std::unique_ptr<BoardData> SimulateMove(const BlockMoveData& move) const;
  // Decodes one cell code into the board's cell at (row, col), creating its
  // block when this is the block's first cell; null when outside the grid.
  CellData* CellFromIntvalue(uint16_t value, uint8_t row, uint8_t col);
  // The same decode into a new cell that belongs to no board.
  static std::unique_ptr<CellData> CreateFreeCellFromIntvalue(uint16_t value, uint8_t row, uint8_t col);

  // The level file layout: rows, columns, the codes, then the solution flag
  // and, when there is a move list, the moves.
  void WriteToStream(Engine::BinaryWriter& bw) const;
  // Replaces the content by what the stream holds and sets mUseSteps. On a
  // truncated or malformed stream answers false with the reason in *error
  // and leaves the board as it was.
  bool ReadFromStream(Engine::BinaryReader& br, std::string* error = nullptr);

  // Length in moves of the known shortest solution; 0 when unknown.
  uint16_t mUseSteps = 0;
  // The stored solution; null unless read from a level file or attached.
  std::shared_ptr<const BoardMoves> mBoardMoves;

 private:
  void ResizeGrid(uint8_t row, uint8_t col);
  // Whether every cell of the block, shifted by (dRow, dCol), lands inside
  // the grid on a cell that is empty or the block's own.
  bool CanShift(const BlockData& block, int dRow, int dCol) const;
  void Shift(BlockData& block, int dRow, int dCol);

  uint8_t mRow = 0;
  uint8_t mCol = 0;
  // Row-major, mRow * mCol cells.
  std::unique_ptr<CellData[]> mBoardCells;
  BlockMap mBlockDic;
  // Reused by Shift so that sliding a block allocates nothing.
  std::vector<CellData*> mShiftCells;
};

}  // namespace DataOfBoard
