/*
 * Solves the same random boards twice, first on one thread and then with one thread per board
 * size, and requires equal solution lengths and equal record counts in the hash library. The
 * library is loaded anew before each pass, so that neither builds on the other's records.
 */
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/solver/HashLibraryFolder.h"
#include "tests/solver/oracle/RandomBoards.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;

namespace {

// Solution length, or 0 for none; the library decides nothing here because
// boards of different sizes never share a state.
std::vector<int> SolveAll(const std::vector<std::unique_ptr<BoardData>>& boards) {
  std::vector<int> lengths;
  for (const auto& board : boards) {
    std::vector<BoardSnapshotPtr> chain;
    auto goal = AutomaticBoardBuilder::CalculateBoardMoves(
        *board, 12, chain, &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit, nullptr);
    // A search that ends at the limit of 12 without a goal board counts as 0 too, just like an
    // unsolvable board.
    lengths.push_back(goal ? goal->mUseSteps : 0);
  }
  return lengths;
}

}  // namespace

// The batch tools solve on several worker threads at once, sharing only the
// hash library; ThreadSanitizer runs this suite.
TEST(SolverConcurrency, SearchesOnSeveralThreadsAgreeWithSearchesOnOne) {
  HashLibraryFolder folder;
  const bool terminal = Engine::Log::IsTerminalEnabled();
  Engine::Log::SetTerminalEnabled(false);
  std::vector<std::vector<std::unique_ptr<BoardData>>> boardsBySize(4);
  for (int size = 5; size <= 8; ++size) {
    std::mt19937 random(static_cast<uint32_t>(size));
    for (int i = 0; i < 6; ++i) {
      Oracle::RandomBoardShape shape;
      shape.size = static_cast<uint8_t>(size);
      shape.blocks = size + Oracle::Draw(random, size);
      // Size 5 goes to index 0 and size 8 to index 3, so each list holds a single size and can be
      // given to one thread.
      boardsBySize[size - 5].push_back(Oracle::RandomBoard(random, shape));
    }
  }
  BoardHashLibrary::Load();
  std::vector<std::vector<int>> serial;
  for (const auto& boards : boardsBySize) serial.push_back(SolveAll(boards));
  const auto serialRecords = BoardHashLibrary::Count();

  BoardHashLibrary::Load();
  // Sized before the threads start, so that each writes its own element and the vector never
  // reallocates under them. The index is captured by value because the loop goes on changing it.
  std::vector<std::vector<int>> parallel(boardsBySize.size());
  std::vector<std::thread> threads;
  for (size_t t = 0; t < boardsBySize.size(); ++t) {
    threads.emplace_back([&, t] { parallel[t] = SolveAll(boardsBySize[t]); });
  }
  for (auto& thread : threads) thread.join();
  Engine::Log::SetTerminalEnabled(terminal);
  EXPECT_EQ(parallel, serial);
  EXPECT_EQ(BoardHashLibrary::Count(), serialRecords);
}
