#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardSnapshot.h"
#include "board/GlobalDefine.h"

namespace Engine {
class BinaryReader;
class BinaryWriter;
}  // namespace Engine

namespace DataOfBoard {

// A solution: the moves in playing order. One move is one block sliding any
// number of cells in one direction.
class BoardMoves {
 public:
  struct BlockMoveData {
    uint8_t mBlockID = 0;
    GlobalDefine::EMoveDir mMoveDir = GlobalDefine::EMoveDir::None;
    uint8_t mStep = 0;

    // "block 4 moves Left for 3 steps"
    std::string Text() const;
    // "MoveData:" and the text
    std::string ToLogText() const;
    void Log() const;
    // The 3-byte record: block id, direction, number of cells.
    void WriteToStream(Engine::BinaryWriter& bw) const;
    // False when the stream ran out.
    bool ReadFromStream(Engine::BinaryReader& br);

    bool operator==(const BlockMoveData&) const = default;
  };

  std::vector<BlockMoveData> mBlockMoveDataList;

  size_t Count() const { return mBlockMoveDataList.size(); }

  // The moves that lead from the first snapshot to the last, each snapshot
  // following from the one before by one move.
  static BoardMoves CreateFromSnapshotList(const std::vector<BoardSnapshotPtr>& snapshotList);

  // The move count (signed 32-bit) and the records.
  void WriteToStream(Engine::BinaryWriter& bw) const;
  // False, with the reason in *error, when the stream ran out or the count
  // is negative; the list is then empty.
  bool ReadFromStream(Engine::BinaryReader& br, std::string* error = nullptr);
};

}  // namespace DataOfBoard
