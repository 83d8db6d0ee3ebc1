/*
 * Applies the puzzle's rules to two views of one position: the block id in each grid cell and the
 * cell list of each block. Questions about occupancy read the cells, and questions about type or
 * colour read the blocks. A block changes place by passing CanShift and then going through Shift,
 * which rewrites both views. GetAllBlockMoveData probes with CanShift alone, and
 * StoredSolutionProblem replays moves on a copy made through a snapshot, so neither disturbs this
 * board.
 */
#include "board/BoardData.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/log/Log.h"

namespace DataOfBoard {
namespace {

struct Delta {
  int row;
  int col;
};

Delta DeltaOf(GlobalDefine::EMoveDir dir) {
  switch (dir) {
    case GlobalDefine::EMoveDir::Left: return {0, -1};
    case GlobalDefine::EMoveDir::Right: return {0, 1};
    case GlobalDefine::EMoveDir::Up: return {-1, 0};
    case GlobalDefine::EMoveDir::Down: return {1, 0};
    default: return {0, 0};
  }
}

// Limits slides to the type's axes: H_2 passes for Left and Right only, SQ_2 for all four
// directions.
bool TypeMovesIn(GlobalDefine::EBlockType type, GlobalDefine::EMoveDir dir) {
  switch (dir) {
    case GlobalDefine::EMoveDir::Left:
    case GlobalDefine::EMoveDir::Right: return BlockData::CanMoveHorizontally(type);
    case GlobalDefine::EMoveDir::Up:
    case GlobalDefine::EMoveDir::Down: return BlockData::CanMoveVertically(type);
    default: return false;
  }
}

}  // namespace

BoardData::BoardData(uint8_t row, uint8_t col) { ResizeGrid(row, col); }

// mShiftCells stays behind because Shift clears and refills it on every use. The cell array
// changes owner without moving in memory, so the blocks' cell pointers remain correct.
BoardData& BoardData::operator=(BoardData&& other) noexcept {
  if (this == &other) return *this;
  mUseSteps = std::exchange(other.mUseSteps, 0);
  mBoardMoves = std::move(other.mBoardMoves);
  mRow = std::exchange(other.mRow, 0);
  mCol = std::exchange(other.mCol, 0);
  mBoardCells = std::move(other.mBoardCells);
  mBlockDic = std::move(other.mBlockDic);
  return *this;
}

// Replaces the cell array, which leaves any pointer to an old cell dangling. Blocks on the board
// must be cleared beforehand, as LoadFromSnapshot does.
void BoardData::ResizeGrid(uint8_t row, uint8_t col) {
  // Without rows there is no row 0 to have columns.
  if (row == 0) col = 0;
  mRow = row;
  mCol = col;
  mBoardCells = std::make_unique<CellData[]>(static_cast<size_t>(row) * col);
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < col; ++c) {
      CellData& cell = mBoardCells[r * col + c];
      cell.mRow = static_cast<uint8_t>(r);
      cell.mCol = static_cast<uint8_t>(c);
    }
  }
}

uint8_t BoardData::GetBlockIDContainsCell(int row, int col) const {
  const CellData* cell = GetCell(row, col);
  return cell ? cell->mBlockID : CellData::EmptyCellID;
}

BlockData* BoardData::GetBlockContainsCell(int row, int col) const {
  const CellData* cell = GetCell(row, col);
  if (!cell || cell->IsEmpty()) return nullptr;
  BlockData* block = mBlockDic.Find(cell->mBlockID);
  if (!block) {
    Engine::Log::Warning("BoardData.GetBlockContainsCell : mBlockDic doesn't contain a block with id:" +
                         std::to_string(cell->mBlockID));
  }
  return block;
}

bool BoardData::IsCellAvailableAndEmpty(int row, int col) const {
  const CellData* cell = GetCell(row, col);
  return cell && cell->IsEmpty();
}

BlockData* BoardData::GetRedBlock() const {
  for (BlockData& block : mBlockDic) {
    if (block.IsRed()) return &block;
  }
  return nullptr;
}

uint8_t BoardData::NextBlockID() const {
  // Gaps are filled first: with 1, 2 and 4 taken the answer is 3. Id 255 is never handed out here.
  for (int id = 1; id < 255; ++id) {
    if (!mBlockDic.Contains(static_cast<uint8_t>(id))) return static_cast<uint8_t>(id);
  }
  return CellData::EmptyCellID;
}

bool BoardData::TryAddBlockFromTemplate(const BlockData& templateBlock, uint8_t atRow, uint8_t atCol, bool isRed) {
  if (templateBlock.Cells().empty()) return false;
  // Every target is checked before an id is taken or a cell stamped, so a refusal leaves nothing
  // to undo. The sums are ints, so 255 + 1 is 256 and outside the grid instead of wrapping to 0.
  for (const CellData* offset : templateBlock.Cells()) {
    if (!IsCellAvailableAndEmpty(atRow + offset->mRow, atCol + offset->mCol)) return false;
  }
  uint8_t id = NextBlockID();
  BlockData* block = mBlockDic.Add(id, isRed, templateBlock.Type());
  // With no id left NextBlockID gives 0, which Add refuses.
  if (!block) return false;
  for (const CellData* offset : templateBlock.Cells())
    block->AddCell(GetCell(atRow + offset->mRow, atCol + offset->mCol));
  return true;
}

void BoardData::DeleteBlock(uint8_t blockId) {
  BlockData* block = mBlockDic.Find(blockId);
  if (!block) return;
  // Must come before Remove, which does not touch the cells; their old id would otherwise keep
  // them occupied with no block behind it.
  block->RemoveAllCells();
  mBlockDic.Remove(blockId);
}

// Looks only at the landing cells, not at the way there. Block 3 on (2,1) and (2,2) shifted by one
// column needs (2,3) empty, while (2,2) passes as its own. A block without cells passes for any
// shift, so callers must rule that out.
bool BoardData::CanShift(const BlockData& block, int dRow, int dCol) const {
  for (const CellData* cell : block.Cells()) {
    const CellData* dest = GetCell(cell->mRow + dRow, cell->mCol + dCol);
    if (!dest || (!dest->IsEmpty() && dest->mBlockID != block.BlockID())) return false;
  }
  return true;
}

// Callers have checked CanShift. The destinations are collected before the
// old cells are emptied because they may overlap them.
void BoardData::Shift(BlockData& block, int dRow, int dCol) {
  mShiftCells.clear();
  // Destinations keep the order of the block's cells, so a list that starts with the top-left cell
  // still does after the move.
  for (const CellData* cell : block.Cells()) mShiftCells.push_back(GetCell(cell->mRow + dRow, cell->mCol + dCol));
  block.RemoveAllCells();
  for (CellData* dest : mShiftCells) block.AddCell(dest);
}

bool BoardData::TryPutBlockTo(uint8_t blockID, uint8_t toRow, uint8_t toCol) {
  BlockData* block = mBlockDic.Find(blockID);
  if (!block) return false;
  const CellData* topLeft = block->GetLeftTopCell();
  if (!topLeft) return false;
  // Signed on purpose: from row 4 to row 1 the shift is -3.
  int dRow = toRow - topLeft->mRow;
  int dCol = toCol - topLeft->mCol;
  if (!CanShift(*block, dRow, dCol)) return false;
  Shift(*block, dRow, dCol);
  return true;
}

void BoardData::DoBlockMoveWithoutCheck(uint8_t blockID, uint8_t toRow, uint8_t toCol) {
  BlockData* block = mBlockDic.Find(blockID);
  if (!block) return;
  const CellData* topLeft = block->GetLeftTopCell();
  if (!topLeft) return;
  int dRow = toRow - topLeft->mRow;
  int dCol = toCol - topLeft->mCol;
  // Checked before anything changes, so a broken caller cannot leave the
  // block torn between its old and new cells.
  if (!CanShift(*block, dRow, dCol)) {
    Engine::Log::Error("BoardData.DoBlockMoveWithoutCheck: Dest cell is not empty !!! Cells are corrupted");
    return;
  }
  Shift(*block, dRow, dCol);
}

bool BoardData::TryBlockMove(uint8_t blockID, EMoveDir dir) {
  BlockData* block = mBlockDic.Find(blockID);
  // The type check keeps a block on its axes, and the test for cells is needed because CanShift
  // would accept an empty block.
  if (!block || !TypeMovesIn(block->Type(), dir) || block->Cells().empty()) return false;
  Delta delta = DeltaOf(dir);
  if (!CanShift(*block, delta.row, delta.col)) return false;
  Shift(*block, delta.row, delta.col);
  return true;
}

CellData* BoardData::GetExitCell() const {
  if (mRow == 0 || mCol == 0) return nullptr;
  // 7 rows give row 3, the true middle, and 6 rows give row 2, the upper of the two middle rows.
  int row = mRow % 2 == 1 ? (mRow - 1) / 2 : mRow / 2 - 1;
  return GetCell(row, mCol - 1);
}

bool BoardData::IsClearToExit() const {
  const CellData* exit = GetExitCell();
  const BlockData* red = GetRedBlock();
  if (!exit || !red || red->Cells().empty()) return false;
  const CellData* first = red->Cells().front();
  // The red block's own cells count as free. With red on (2,1) and (2,2) of a 6x6 board, columns 1
  // to 5 of row 2 are read, and columns 3 to 5 must be empty.
  for (int col = first->mCol; col <= exit->mCol; ++col) {
    uint8_t id = GetBlockIDContainsCell(exit->mRow, col);
    if (id != CellData::EmptyCellID && id != red->BlockID()) return false;
  }
  return true;
}

std::vector<CellData*> BoardData::GetAllEmptyCells() const {
  std::vector<CellData*> cells;
  for (size_t i = 0; i < static_cast<size_t>(mRow) * mCol; ++i) {
    if (mBoardCells[i].IsEmpty()) cells.push_back(&mBoardCells[i]);
  }
  return cells;
}

std::vector<BlockMoveableData> BoardData::GetAllBlockMoveData() const {
  static constexpr EMoveDir kDirs[] = {EMoveDir::Left, EMoveDir::Right, EMoveDir::Up, EMoveDir::Down};
  std::vector<BlockMoveableData> all;
  all.reserve(mBlockDic.Count());
  for (const BlockData& block : mBlockDic) {
    BlockMoveableData data;
    data.mBlockID = block.BlockID();
    // Same order as kDirs, since one index serves both arrays.
    uint8_t* counts[] = {&data.mLeftSteps, &data.mRightSteps, &data.mUpSteps, &data.mDownSteps};
    for (int d = 0; d < 4; ++d) {
      // Without the test for cells the loop below would never end, because CanShift accepts every
      // shift of an empty block.
      if (!TypeMovesIn(block.Type(), kDirs[d]) || block.Cells().empty()) continue;
      Delta delta = DeltaOf(kDirs[d]);
      // Each try measures from the block's present place and is one cell longer than the last that
      // fit, so a block in the way stops the count. An H_2 on columns 1 and 2 of an otherwise
      // empty row of 6 reaches 3 steps to the right, as a fourth would need column 6.
      int steps = 0;
      while (CanShift(block, delta.row * (steps + 1), delta.col * (steps + 1))) ++steps;
      *counts[d] = static_cast<uint8_t>(steps);
    }
    all.push_back(data);
  }
  return all;
}

std::string BoardData::GetUsedBlockTypeString() const {
  std::string text;
  for (GlobalDefine::EBlockType type : GlobalDefine::kBlockTypes) {
    const bool used = std::any_of(mBlockDic.begin(), mBlockDic.end(), [type](const BlockData& block) { return block.Type() == type; });
    if (used) text += GlobalDefine::Token(type);
  }
  return text;
}

// Finds tokens anywhere in the text, ignoring ASCII case, and returns them in kBlockTypes order
// whatever the input order. "V3,H2,h2" gives "h2v3", and text containing "all" gives every token.
std::string BoardData::GetCanUseBlockTypeStringFromLevelData(std::string_view typeStrFromLevelData) {
  std::string lower(typeStrFromLevelData);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::string text;
  bool all = lower.find("all") != std::string::npos;
  for (GlobalDefine::EBlockType type : GlobalDefine::kBlockTypes) {
    const std::string_view token = GlobalDefine::Token(type);
    if (all || lower.find(token) != std::string::npos) text += token;
  }
  return text;
}

std::string BoardData::StoredSolutionProblem() const {
  if (!mBoardMoves || mBoardMoves->Count() == 0) return "no stored solution";
  if (!GetRedBlock()) return "no red block";
  // The replay moves blocks, so it runs on a copy; the move list is still read from this board, as
  // a snapshot load leaves the copy without one.
  auto play = CreateFromSnapshot(*CreateSnapshot());
  const auto& moves = mBoardMoves->mBlockMoveDataList;
  for (size_t i = 0; i < moves.size(); ++i) {
    const BlockMoveData& move = moves[i];
    const std::string which = "the stored solution's move " + std::to_string(i + 1) + " (block " +
                              std::to_string(move.mBlockID) + " " + GlobalDefine::Name(move.mMoveDir) + " " +
                              std::to_string(move.mStep) + ")";
    // Tested ahead of the steps, because a move of 0 steps would otherwise pass without its
    // direction being looked at.
    if (move.mMoveDir != EMoveDir::Left && move.mMoveDir != EMoveDir::Right && move.mMoveDir != EMoveDir::Up &&
        move.mMoveDir != EMoveDir::Down) {
      return which + " has no direction";
    }
    // Going cell by cell makes TryBlockMove check the whole way, where one long shift would test
    // only the landing cells.
    for (int cell = 0; cell < move.mStep; ++cell) {
      if (!play->TryBlockMove(move.mBlockID, move.mMoveDir)) return which + " is blocked";
    }
  }
  const CellData* exit = play->GetExitCell();
  // An empty exit has id 0, which BlockMap never stores, so the lookup gives null and the solution
  // is reported as missing the exit.
  const BlockData* onExit = exit ? play->GetBlock(exit->mBlockID) : nullptr;
  if (!onExit || !onExit->IsRed()) return "the stored solution leaves the red block off the exit";
  return "";
}

std::string BoardData::ToLogText(bool logMoves) const {
  std::string text = "BoardData:";
  for (int r = 0; r < mRow; ++r) {
    text += '\n';
    for (int c = 0; c < mCol; ++c) {
      char field[8];
      // Pads ids to equal width so the columns line up: 7 takes as much room as 123. A byte needs
      // at most three digits, so with the space and the terminator 5 of the 8 chars are used.
      std::snprintf(field, sizeof field, "%3d ", mBoardCells[r * mCol + c].mBlockID);
      text += field;
    }
  }
  if (logMoves && mBoardMoves) {
    text += "\nBoardMoves:" + std::to_string(mBoardMoves->Count());
    int number = 1;
    for (const BlockMoveData& move : mBoardMoves->mBlockMoveDataList) {
      text += '\n' + std::to_string(number++) + ") block " + std::to_string(move.mBlockID) + " moves " +
              GlobalDefine::Name(move.mMoveDir) + " for " + std::to_string(move.mStep) + " steps. ";
    }
  }
  return text;
}

void BoardData::Log(bool logMoves) const { Engine::Log::Info(ToLogText(logMoves)); }

}  // namespace DataOfBoard
