#include "board/BoardMoves.h"

#include "board/BoardData.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/log/Log.h"

namespace DataOfBoard {

std::string BoardMoves::BlockMoveData::Text() const {
  return "block " + std::to_string(mBlockID) + " moves " + GlobalDefine::Name(mMoveDir) + " for " +
         std::to_string(mStep) + " steps";
}

std::string BoardMoves::BlockMoveData::ToLogText() const { return "MoveData:" + Text(); }

void BoardMoves::BlockMoveData::Log() const { Engine::Log::Info(ToLogText()); }

void BoardMoves::BlockMoveData::WriteToStream(Engine::BinaryWriter& bw) const {
  bw.WriteByte(mBlockID);
  bw.WriteByte(static_cast<uint8_t>(mMoveDir));
  bw.WriteByte(mStep);
}

bool BoardMoves::BlockMoveData::ReadFromStream(Engine::BinaryReader& br) {
  mMoveDir = GlobalDefine::EMoveDir::None;
  mBlockID = br.ReadByte();
  mMoveDir = static_cast<GlobalDefine::EMoveDir>(br.ReadByte());
  mStep = br.ReadByte();
  return !br.Failed();
}

// Consecutive states differ by one move, so the first block (in block order)
// whose top-left cell changed is the one that moved; a changed column means a
// horizontal move, else a changed row a vertical one.
BoardMoves BoardMoves::CreateFromSnapshotList(const std::vector<BoardSnapshotPtr>& snapshotList) {
  using Dir = GlobalDefine::EMoveDir;
  BoardMoves moves;
  BoardData before;
  BoardData after;
  for (size_t i = 0; i + 1 < snapshotList.size(); ++i) {
    before.LoadFromSnapshot(*snapshotList[i]);
    after.LoadFromSnapshot(*snapshotList[i + 1]);
    for (const BlockData& block : before.BlockDic()) {
      const BlockData* moved = after.GetBlock(block.BlockID());
      // A block missing from the later state cannot be the one that moved.
      if (!moved || block.Cells().empty() || moved->Cells().empty()) continue;
      const CellData* from = block.Cells().front();
      const CellData* to = moved->Cells().front();
      auto record = [&](int was, int is, Dir increasing, Dir decreasing) {
        moves.mBlockMoveDataList.push_back({block.BlockID(), is > was ? increasing : decreasing,
                                            static_cast<uint8_t>(is > was ? is - was : was - is)});
      };
      if (from->mCol != to->mCol) {
        record(from->mCol, to->mCol, Dir::Right, Dir::Left);
        break;
      }
      if (from->mRow != to->mRow) {
        record(from->mRow, to->mRow, Dir::Down, Dir::Up);
        break;
      }
    }
  }
  return moves;
}

void BoardMoves::WriteToStream(Engine::BinaryWriter& bw) const {
  bw.WriteInt32(static_cast<int32_t>(mBlockMoveDataList.size()));
  for (const BlockMoveData& move : mBlockMoveDataList) move.WriteToStream(bw);
}

bool BoardMoves::ReadFromStream(Engine::BinaryReader& br, std::string* error) {
  mBlockMoveDataList.clear();
  int32_t count = br.ReadInt32();
  if (br.Failed()) {
    if (error) *error = br.FailureText();
    return false;
  }
  if (count < 0) {
    if (error) *error = "Negative move count " + std::to_string(count) + ".";
    return false;
  }
  // Checked before reserving so that a damaged count cannot ask for
  // gigabytes or spin through billions of failing reads.
  if (static_cast<size_t>(count) > br.Remaining() / 3) {
    if (error) *error = Engine::BinaryReader::kEndOfStreamText;
    return false;
  }
  mBlockMoveDataList.resize(static_cast<size_t>(count));
  for (BlockMoveData& move : mBlockMoveDataList) move.ReadFromStream(br);
  return true;
}

}  // namespace DataOfBoard
