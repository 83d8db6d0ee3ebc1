// The cell-code side of BoardData: snapshots, the level file and the decode
// of one code that both share.
#include <algorithm>
#include <limits>

#include "board/BoardData.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/log/Log.h"

namespace DataOfBoard {

uint16_t BoardData::CellToUShortValue(const CellData& cell) const {
  if (cell.IsEmpty()) return 0;
  const BlockData* block = mBlockDic.Find(cell.mBlockID);
  return block ? block->CellCode() : static_cast<uint16_t>(cell.mBlockID << 8);
}

BoardSnapshotPtr BoardData::CreateSnapshot() const {
  auto snapshot = std::make_shared<BoardSnapshot>(mRow, mCol);
  std::span<uint16_t> codes = snapshot->MutableData();
  for (size_t i = 0; i < codes.size(); ++i) codes[i] = CellToUShortValue(mBoardCells[i]);
  return snapshot;
}

void BoardData::LoadFromSnapshot(const BoardSnapshot& snapshot) {
  mBlockDic.Clear();
  // The solver reloads the same boards for every state it visits; keeping
  // the cells (and, through the block map, the blocks) makes that free of
  // allocations.
  if (snapshot.Row() != mRow || snapshot.Col() != mCol) ResizeGrid(snapshot.Row(), snapshot.Col());
  std::span<const uint16_t> codes = snapshot.Data();
  if (codes.size() == static_cast<size_t>(mRow) * mCol) {
    // CellFromIntvalue for every position, unrolled: each position is
    // visited once and every block is new, so no cell can already be in its
    // block's list.
    size_t i = 0;
    for (int r = 0; r < mRow; ++r) {
      for (int c = 0; c < mCol; ++c, ++i) {
        CellData& cell = mBoardCells[i];
        const uint16_t value = codes[i];
        const auto id = static_cast<uint8_t>(value >> 8);
        cell.mRow = static_cast<uint8_t>(r);
        cell.mCol = static_cast<uint8_t>(c);
        cell.mBlockID = id;
        if (value < 256) continue;
        BlockData* block = mBlockDic.Find(id);
        if (!block) block = mBlockDic.Add(id, (value & 0x80) != 0, static_cast<EBlockType>(value & 0x7F));
        block->mCells.push_back(&cell);
      }
    }
  }
  mBoardMoves.reset();
}

std::unique_ptr<BoardData> BoardData::CreateFromSnapshot(const BoardSnapshot& snapshot) {
  auto board = std::make_unique<BoardData>();
  board->LoadFromSnapshot(snapshot);
  return board;
}

std::unique_ptr<BoardData> BoardData::SimulateMove(const BlockMoveData& move) const {
  std::unique_ptr<BoardData> copy = CreateFromSnapshot(*CreateSnapshot());
  bool slides = move.mMoveDir == EMoveDir::Left || move.mMoveDir == EMoveDir::Right || move.mMoveDir == EMoveDir::Up ||
                move.mMoveDir == EMoveDir::Down;
  for (int i = 0; slides && i < move.mStep; ++i) {
    if (!copy->TryBlockMove(move.mBlockID, move.mMoveDir)) {
      Engine::Log::Error("SimulateMove Error:");
      Log(false);
      move.Log();
      return nullptr;
    }
  }
  return copy;
}

CellData* BoardData::CellFromIntvalue(uint16_t value, uint8_t row, uint8_t col) {
  CellData* cell = GetCell(row, col);
  if (!cell) {
    Engine::Log::Error("Board.CellFromIntvalue : input value's row or col is biger than the board's");
    return nullptr;
  }
  auto id = static_cast<uint8_t>(value >> 8);
  cell->mRow = row;
  cell->mCol = col;
  cell->mBlockID = id;
  if (value < 256) return cell;
  // The first cell met of a block decides its colour and type.
  BlockData* block = mBlockDic.Find(id);
  if (!block) block = mBlockDic.Add(id, (value & 0x80) != 0, static_cast<EBlockType>(value & 0x7F));
  if (!block->HasCell(cell)) block->AddCell(cell);
  return cell;
}

std::unique_ptr<CellData> BoardData::CreateFreeCellFromIntvalue(uint16_t value, uint8_t row, uint8_t col) {
  return std::make_unique<CellData>(row, col, static_cast<uint8_t>(value >> 8));
}

void BoardData::WriteToStream(Engine::BinaryWriter& bw) const {
  bw.WriteByte(mRow);
  bw.WriteByte(mCol);
  for (size_t i = 0; i < static_cast<size_t>(mRow) * mCol; ++i) bw.WriteUInt16(CellToUShortValue(mBoardCells[i]));
  bw.WriteByte(mBoardMoves ? 1 : 0);
  if (mBoardMoves) mBoardMoves->WriteToStream(bw);
}

bool BoardData::ReadFromStream(Engine::BinaryReader& br, std::string* error) {
  // Read into a board of its own and take it over only when the whole file
  // was sound, so a damaged file leaves this board as it was.
  BoardData read;
  uint8_t row = br.ReadByte();
  uint8_t col = br.ReadByte();
  read.ResizeGrid(row, col);
  for (int r = 0; r < read.mRow && !br.Failed(); ++r) {
    for (int c = 0; c < read.mCol; ++c) {
      read.CellFromIntvalue(br.ReadUInt16(), static_cast<uint8_t>(r), static_cast<uint8_t>(c));
    }
  }
  uint8_t flag = br.ReadByte();
  if (br.Failed()) {
    if (error) *error = br.FailureText();
    return false;
  }
  if (flag == 1) {
    auto moves = std::make_shared<BoardMoves>();
    if (!moves->ReadFromStream(br, error)) return false;
    read.mUseSteps = static_cast<uint16_t>(std::min<size_t>(moves->Count(), std::numeric_limits<uint16_t>::max()));
    read.mBoardMoves = std::move(moves);
  }
  *this = std::move(read);
  return true;
}

}  // namespace DataOfBoard
