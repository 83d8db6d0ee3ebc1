/*
 * Covers the path from a board to a snapshot of 16-bit cell codes and back, the hash over those
 * codes, and what is built on them: equality, simulated moves and move lists derived from
 * successive snapshots. Hashes are compared with a plain reference version that spells out the
 * decimal text. A snapshot holds its own codes, so it can outlive or differ from the board it came
 * from, and the last test shares one between threads.
 */
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "board/BoardText.h"
#include "engine/log/LogCapture.h"
#include "tests/board/BoardRows.h"

using namespace DataOfBoard;
using EMoveDir = GlobalDefine::EMoveDir;
using Rows = std::vector<std::string>;

namespace {

// The hash as defined: over the decimal text of the codes, built the slow way.
int32_t ReferenceHash(std::span<const uint16_t> codes) {
  std::string text;
  for (uint16_t code : codes) text += std::to_string(code);
  // Two running values, one for characters at even places and one for odd places. They are
  // unsigned so that overflow wraps modulo 2^32, which the hash relies on.
  uint32_t a = 5381, b = 5381;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = static_cast<unsigned char>(text[i]);
    // The place counts characters, not cells: a code of two digits such as 12 feeds both values,
    // while one such as 385 shifts the parity of what follows.
    if (i % 2 == 0) {
      a = (a * 33) ^ c;
    } else {
      b = (b * 33) ^ c;
    }
  }
  return static_cast<int32_t>(a + b * 1566083941u);
}

}  // namespace

TEST(BoardSnapshot, CodesCarryIdColourAndType) {
  auto board = BoardFromRows({
      "RRAA.",
      "..BB.",
      "..BB.",
  });
  auto snapshot = board->CreateSnapshot();
  ASSERT_EQ(snapshot->Row(), 3);
  ASSERT_EQ(snapshot->Col(), 5);
  // A code is id * 256, plus 128 for red, plus the type. The red H_2 with id 1 gives 256 + 128 + 1
  // = 385, A gives 512 + 1 = 513 and the SQ_2 with id 3 gives 768 + 7 = 775.
  EXPECT_EQ(std::vector<uint16_t>(snapshot->Data().begin(), snapshot->Data().end()),
            (std::vector<uint16_t>{385, 385, 513, 513, 0, 0, 0, 775, 775, 0, 0, 0, 775, 775, 0}));
  // A cell naming no block of the board is coded by its id alone.
  CellData stray(0, 4, 9);
  EXPECT_EQ(board->CellToUShortValue(stray), 9 << 8);
}

TEST(BoardSnapshot, HashOfTheWorkedExample) {
  // A 5x5 board whose only block is a red H_2 at (2,0): the text is ten
  // zeros, 385385 and thirteen zeros.
  auto snapshot = BoardFromRows({".....", ".....", "RR...", ".....", "....."})->CreateSnapshot();
  EXPECT_EQ(snapshot->Hash(), 1266579250);
  EXPECT_EQ(snapshot->Hash(), ReferenceHash(snapshot->Data()));
}

TEST(BoardSnapshot, HashMatchesTheDecimalTextDefinition) {
  // The fixed seed makes a failing round come back on the next run.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    // Sizes from 1 to 12 fall on both sides of 8x8, beyond which the codes are stored elsewhere.
    auto rows = static_cast<uint8_t>(1 + random() % 12);
    auto cols = static_cast<uint8_t>(1 + random() % 12);
    BoardSnapshot snapshot(rows, cols);
    // Codes of every digit count, empty cells most common as on real boards.
    for (uint16_t& code : snapshot.MutableData()) {
      uint32_t pick = random() % 4;
      // A quarter of the codes are 0; the others are drawn below 10, below 1000 or from the full
      // 16-bit range up to 65535, which has five digits.
      code = static_cast<uint16_t>(pick == 0 ? 0 : random() % (pick == 1 ? 10 : pick == 2 ? 1000 : 65536));
    }
    ASSERT_EQ(snapshot.Hash(), ReferenceHash(snapshot.Data())) << int(rows) << "x" << int(cols);
  }
}

TEST(BoardSnapshot, EqualityIsByHash) {
  BoardData empty(6, 6);
  auto a = empty.CreateSnapshot();
  // The board is a temporary and gone by the next line, so the snapshot must not refer back to it.
  auto b = BoardData(6, 6).CreateSnapshot();
  EXPECT_EQ(a->Data().size(), 36u);
  EXPECT_EQ(a->Hash(), ReferenceHash(std::vector<uint16_t>(36, 0)));
  EXPECT_TRUE(a->IsEqual(*b));
  EXPECT_FALSE(
      a->IsEqual(*BoardFromRows({"......", "RR....", "......", "......", "......", "......"})->CreateSnapshot()));
  // A snapshot without a data array equals nothing, itself included.
  BoardSnapshot none;
  EXPECT_FALSE(none.IsEqual(none));
  EXPECT_FALSE(a->IsEqual(none));
  EXPECT_FALSE(none.IsEqual(*a));
}

TEST(BoardSnapshot, LoadingTheSameSizeKeepsTheCellObjects) {
  auto board = BoardFromRows({"RR..", "..AA", "B...", "B..."});
  board->mUseSteps = 7;
  board->mBoardMoves = std::make_shared<BoardMoves>();
  // Cell addresses from before the load, in row order, so that cell (r, c) is found at r * 4 + c.
  std::vector<const CellData*> before;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) before.push_back(board->GetCell(r, c));

  auto other = BoardFromRows({"....", ".RR.", "AAB.", "..B."});
  board->LoadFromSnapshot(*other->CreateSnapshot());
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(board->GetCell(r, c), before[r * 4 + c]);
  EXPECT_EQ(BoardText::ToRows(*board), BoardText::ToRows(*other));
  // The block must point at the cells of its new place; it started at (0,0).
  EXPECT_EQ(board->GetBlock(1)->Cells().front(), board->GetCell(1, 1));
  // A stored solution belongs to the old position and is dropped, whereas the step count is left
  // alone.
  EXPECT_EQ(board->mBoardMoves, nullptr);
  EXPECT_EQ(board->mUseSteps, 7);
}

TEST(BoardSnapshot, LoadingAnotherSizeRebuildsTheGrid) {
  auto small = BoardFromRows({".....", ".....", "RR...", "..A..", "..A.."});
  BoardData board(8, 8);
  board.LoadFromSnapshot(*small->CreateSnapshot());
  EXPECT_EQ(board.Row(), 5);
  EXPECT_EQ(board.Col(), 5);
  EXPECT_EQ(BoardText::ToRows(board), BoardText::ToRows(*small));
  // The exit must follow the new size: an 8x8 board has it at (3,7).
  EXPECT_EQ(board.GetExitCell(), board.GetCell(2, 4));

  // Grids beyond 8x8 keep their codes outside the snapshot: same behaviour.
  BoardData big(20, 30);
  auto bigBoard = BoardData::CreateFromSnapshot(*big.CreateSnapshot());
  EXPECT_EQ(bigBoard->Row(), 20);
  EXPECT_EQ(bigBoard->Col(), 30);
  EXPECT_EQ(big.CreateSnapshot()->Hash(), ReferenceHash(std::vector<uint16_t>(600, 0)));
}

TEST(BoardSnapshot, SimulateMoveCopiesOrFailsLoudly) {
  auto board = BoardFromRows({"RR..", "...A", "...A"});
  const Rows start = BoardText::ToRows(*board);

  // The move is carried out on a new board, so the source rows can be compared again at the end.
  auto moved = board->SimulateMove({1, EMoveDir::Right, 2});
  ASSERT_TRUE(moved);
  EXPECT_EQ(BoardText::ToRows(*moved), (Rows{"..RR", "...A", "...A"}));
  // Without a direction the step count has no effect and the result is a plain copy; zero steps
  // below also succeed.
  auto still = board->SimulateMove({1, EMoveDir::None, 3});
  ASSERT_TRUE(still);
  EXPECT_EQ(BoardText::ToRows(*still), start);
  EXPECT_TRUE(board->SimulateMove({2, EMoveDir::Up, 0}));

  Engine::LogCapture log;
  // Two steps fit and the third would cross the border. The half-finished board is not handed out,
  // and the log shows the position before the move.
  EXPECT_EQ(board->SimulateMove({1, EMoveDir::Right, 3}), nullptr);
  EXPECT_EQ(log.Texts(),
            (Rows{"SimulateMove Error:", board->ToLogText(false), "MoveData:block 1 moves Right for 3 steps"}));
  // The cells to the left are free, so it is the axis of the type that refuses.
  EXPECT_EQ(board->SimulateMove({2, EMoveDir::Left, 1}), nullptr);  // a vertical block
  EXPECT_EQ(BoardText::ToRows(*board), start);
}

TEST(BoardMoves, DerivedFromAChainOfSnapshots) {
  auto board = BoardFromRows({
      "AA....",
      "...B..",
      "...B..",
      "C.....",
      "C.....",
      "...DD.",
  });
  std::vector<BoardSnapshotPtr> chain{board->CreateSnapshot()};
  // Three slides between two snapshots, so the derived list must hold one move of three steps
  // rather than three moves.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(board->TryBlockMoveLeft(4));
  chain.push_back(board->CreateSnapshot());
  chain.push_back(board->CreateSnapshot());  // a repeated state adds nothing
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(board->TryBlockMoveDown(2));
  chain.push_back(board->CreateSnapshot());

  BoardMoves moves = BoardMoves::CreateFromSnapshotList(chain);
  using Move = BoardMoves::BlockMoveData;
  EXPECT_EQ(moves.mBlockMoveDataList, (std::vector<Move>{{4, EMoveDir::Left, 3}, {2, EMoveDir::Down, 2}}));
  // Moves come from neighbouring pairs, so one snapshot or none gives an empty list.
  EXPECT_EQ(BoardMoves::CreateFromSnapshotList({chain[0]}).Count(), 0u);
  EXPECT_EQ(BoardMoves::CreateFromSnapshotList({}).Count(), 0u);
}

TEST(SnapshotConcurrency, ManyThreadsHashOneSharedSnapshot) {
  auto board = BoardFromRows({"......", "AA..B.", "RR..B.", "..CC..", "..CC..", "DDD..."});
  for (int round = 0; round < 20; ++round) {
    BoardSnapshotPtr shared = board->CreateSnapshot();
    // Worked out from the codes without calling Hash on the shared snapshot, which leaves the
    // first call to the threads.
    const int32_t expected = ReferenceHash(shared->Data());
    std::vector<int32_t> seen(8);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t) {
      // The index t is captured by value because the loop goes on changing it. Each thread writes
      // its own slot of seen, which has its full size beforehand, so the slots need no lock.
      threads.emplace_back([&, t] {
        BoardSnapshotPtr mine = shared;
        seen[t] = mine->Hash();
      });
    }
    // Joining comes before seen is read and before the captured locals go out of scope.
    for (auto& thread : threads) thread.join();
    for (int32_t hash : seen) EXPECT_EQ(hash, expected);
    // Block 1 has two free cells before B, so the first rounds hash different boards; after that
    // the slide fails and the position repeats.
    board->TryBlockMoveRight(1);
  }
}
