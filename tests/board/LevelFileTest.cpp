#include <random>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "board/BoardText.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "tests/board/BoardRows.h"

using namespace DataOfBoard;
using EMoveDir = GlobalDefine::EMoveDir;
using Rows = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using Move = BoardMoves::BlockMoveData;

namespace {

Bytes Write(const BoardData& board) {
  Engine::BinaryWriter bw;
  board.WriteToStream(bw);
  return bw.TakeBytes();
}

const Rows kLevel = {
    ".....", "A..B.", "ARRB.", "CC...", "..DDD",
};

std::vector<Move> TwelveMoves() {
  std::vector<Move> moves;
  for (uint8_t i = 0; i < 12; ++i) {
    moves.push_back({static_cast<uint8_t>(1 + i % 5), static_cast<EMoveDir>(i % 4), static_cast<uint8_t>(1 + i % 3)});
  }
  return moves;
}

}  // namespace

TEST(LevelFile, AFiveByFiveLevelWithTwelveMovesIsNinetyThreeBytes) {
  auto board = BoardFromRows(kLevel);
  auto moves = std::make_shared<BoardMoves>();
  moves->mBlockMoveDataList = TwelveMoves();
  board->mBoardMoves = moves;
  Bytes bytes = Write(*board);
  ASSERT_EQ(bytes.size(), 93u);
  EXPECT_EQ(bytes[0], 5);
  EXPECT_EQ(bytes[1], 5);
  // Cell (1,0) is block 1, a V_2: 0x0104, little-endian.
  EXPECT_EQ(bytes[2 + 2 * 5], 0x04);
  EXPECT_EQ(bytes[3 + 2 * 5], 0x01);
  EXPECT_EQ(bytes[52], 1);  // solution flag
  EXPECT_EQ((Bytes{bytes.begin() + 53, bytes.begin() + 57}), (Bytes{12, 0, 0, 0}));
  EXPECT_EQ((Bytes{bytes.begin() + 57, bytes.begin() + 60}), (Bytes{1, 0, 1}));  // first move

  BoardData read;
  Engine::BinaryReader br(bytes);
  ASSERT_TRUE(read.ReadFromStream(br));
  EXPECT_EQ(BoardText::ToRows(read), kLevel);
  EXPECT_EQ(read.mUseSteps, 12);
  ASSERT_TRUE(read.mBoardMoves);
  EXPECT_EQ(read.mBoardMoves->mBlockMoveDataList, TwelveMoves());
  EXPECT_EQ(Write(read), bytes);
}

TEST(LevelFile, ABoardWithoutMovesEndsAfterTheFlag) {
  Bytes bytes = Write(*BoardFromRows(kLevel));
  ASSERT_EQ(bytes.size(), 53u);
  EXPECT_EQ(bytes.back(), 0);

  BoardData read;
  read.mUseSteps = 9;
  Engine::BinaryReader br(bytes);
  ASSERT_TRUE(read.ReadFromStream(br));
  EXPECT_EQ(read.mBoardMoves, nullptr);
  EXPECT_EQ(read.mUseSteps, 0);
  EXPECT_EQ(read.CreateSnapshot()->Hash(), BoardFromRows(kLevel)->CreateSnapshot()->Hash());

  // Any flag but 1 means no solution, whatever follows.
  bytes.back() = 7;
  bytes.insert(bytes.end(), {3, 0, 0, 0});
  Engine::BinaryReader other(bytes);
  ASSERT_TRUE(read.ReadFromStream(other));
  EXPECT_EQ(read.mBoardMoves, nullptr);
}

TEST(LevelFile, ReadingReplacesTheBoardAndKeepsTheStoredIds) {
  // Ids 9 and 4 as stored, not renumbered; the second cell of block 9
  // claims another type and colour, which the first cell already decided.
  Bytes bytes = {1, 4, 0x81, 0x09, 0x07, 0x09, 0x01, 0x04, 0x01, 0x04, 0};
  auto board = BoardFromRows({"AA..", "BB.."});
  Engine::BinaryReader br(bytes);
  ASSERT_TRUE(board->ReadFromStream(br));
  EXPECT_EQ(board->Row(), 1);
  EXPECT_EQ(board->Col(), 4);
  ASSERT_EQ(board->BlockDic().Count(), 2u);
  const BlockData* nine = board->GetBlock(9);
  ASSERT_TRUE(nine);
  EXPECT_TRUE(nine->IsRed());
  EXPECT_EQ(nine->Type(), GlobalDefine::EBlockType::H_2);
  EXPECT_EQ(nine->Cells().size(), 2u);
  EXPECT_EQ(board->GetBlock(4)->CellCode(), 0x0401);
  EXPECT_EQ(board->GetBlock(1), nullptr);
  EXPECT_EQ(board->BlockDic().begin()->BlockID(), 9);
  EXPECT_EQ(board->NextBlockID(), 1);
}

TEST(LevelFile, TruncatedFilesFailAndLeaveTheBoardAsItWas) {
  auto source = BoardFromRows(kLevel);
  auto moves = std::make_shared<BoardMoves>();
  moves->mBlockMoveDataList = TwelveMoves();
  source->mBoardMoves = moves;
  const Bytes whole = Write(*source);

  auto board = BoardFromRows({"RR.", "..."});
  board->mUseSteps = 3;
  const CellData* cell = board->GetCell(0, 0);
  for (size_t length = 0; length < whole.size(); ++length) {
    Engine::BinaryReader br(Bytes(whole.begin(), whole.begin() + length));
    std::string error;
    ASSERT_FALSE(board->ReadFromStream(br, &error)) << length;
    EXPECT_EQ(error, Engine::BinaryReader::kEndOfStreamText) << length;
  }
  EXPECT_EQ(BoardText::ToRows(*board), (Rows{"RR.", "..."}));
  EXPECT_EQ(board->GetCell(0, 0), cell);
  EXPECT_EQ(board->mUseSteps, 3);
  EXPECT_EQ(board->mBoardMoves, nullptr);
}

TEST(LevelFile, DamagedMoveCountsFailWithoutReading) {
  struct Case {
    Bytes tail;
    const char* error;
  };
  const Case cases[] = {
      {{1, 0xFF, 0xFF, 0xFF, 0xFF}, "Negative move count -1."},
      {{1, 0xFF, 0xFF, 0xFF, 0x7F}, Engine::BinaryReader::kEndOfStreamText},
      {{1, 2, 0, 0, 0, 1, 0, 1, 2, 1}, Engine::BinaryReader::kEndOfStreamText},
  };
  for (const Case& c : cases) {
    Bytes bytes = {1, 2, 0x01, 0x01, 0x01, 0x01};
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    BoardData board;
    Engine::BinaryReader br(bytes);
    std::string error;
    EXPECT_FALSE(board.ReadFromStream(br, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(board.Row(), 0);
  }
}

// Random and damaged files: the reader must neither crash nor read out of
// bounds (the sanitizer build checks the latter), and a board it accepts
// must write back to what it was read from and survive the operations a
// tool runs on it.
TEST(LevelFile, RandomAndMutatedBytesNeverBreakTheReader) {
  std::mt19937 random(2024);
  auto valid = BoardFromRows(kLevel);
  auto moves = std::make_shared<BoardMoves>();
  moves->mBlockMoveDataList = TwelveMoves();
  valid->mBoardMoves = moves;
  const Bytes seed = Write(*valid);
  Engine::LogCapture quiet;
  bool terminal = Engine::Log::IsTerminalEnabled();
  Engine::Log::SetTerminalEnabled(false);
  int accepted = 0;
  int exact = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes;
    if (round % 2 == 0) {
      bytes.resize(random() % 140);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
      if (!bytes.empty()) bytes[0] = static_cast<uint8_t>(bytes[0] % 10);  // keep most grids small
    } else {
      bytes = seed;
      for (int flips = 1 + random() % 4; flips > 0; --flips) {
        bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1 << (random() % 8));
      }
      bytes.resize(random() % (bytes.size() + 1));
    }
    BoardData board;
    Engine::BinaryReader br(bytes);
    if (!board.ReadFromStream(br)) continue;
    ++accepted;
    // The format lets a damaged file say some things twice (the type and
    // colour bits of a block's later cells, the low byte of an empty cell, a
    // solution flag other than 0 or 1), and the reader keeps the first or
    // none; so what it accepts comes back either byte for byte or in the
    // one form the writer gives it, which then reads back to itself.
    const Bytes read(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(br.Position()));
    const Bytes written = Write(board);
    if (written == read) {
      ++exact;
    } else {
      BoardData again;
      Engine::BinaryReader reread(written);
      ASSERT_TRUE(again.ReadFromStream(reread)) << "round " << round;
      EXPECT_EQ(reread.Position(), written.size()) << "round " << round;
      EXPECT_EQ(Write(again), written) << "round " << round;
    }
    board.ToLogText(true);
    board.GetAllBlockMoveData();
    board.IsClearToExit();
    auto snapshot = board.CreateSnapshot();
    snapshot->Hash();
    for (const BlockData& block : board.BlockDic()) board.TryBlockMoveRight(block.BlockID());
    BoardData::CreateFromSnapshot(*snapshot);
  }
  Engine::Log::SetTerminalEnabled(terminal);
  EXPECT_GT(accepted, 0);
  EXPECT_GT(exact, 0);
}
