// How long a hint's search from the player's board takes, on one core: 1,000
// positions reached by random play (1 to 30 random slides) from the shipped
// levels, the same number from each board size, each searched as the game
// does it (with the level's stored solution; "without" searches from the
// board alone). Reports the median and the 99th percentile in milliseconds.
//
//   taskset -c 3 build/bench/hint/bench_hint --benchmark_counters_tabular=true
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/BoardData.h"
#include "engine/io/BinaryReader.h"
#include "engine/log/Log.h"
#include "solver/search/HintSearch.h"

using DataOfBoard::BoardData;

namespace {

// Counts searched positions over all board sizes together, not per size.
constexpr int kPositions = 1000;
constexpr int kMaxSlides = 30;

// Groups the boards by their number of rows. Files are read from number 1 up to the first that
// cannot be opened, so a gap in the numbering ends the list.
std::map<int, std::vector<std::unique_ptr<BoardData>>> ShippedLevelsBySize() {
  std::map<int, std::vector<std::unique_ptr<BoardData>>> levels;
  const std::filesystem::path folder = std::filesystem::path(SHUNT_SOURCE_DIR) / "Assets/Resources/Levels";
  for (int id = 1;; ++id) {
    auto reader = Engine::BinaryReader::FromFile((folder / (std::to_string(id) + ".bytes")).string(), nullptr);
    if (!reader) break;
    auto board = std::make_unique<BoardData>();
    // Levels without stored moves are left out, because the benchmark reads mBoardMoves of every
    // level it draws. std::move is only a cast here: Row() is read before push_back takes the
    // pointer.
    if (board->ReadFromStream(*reader) && board->mBoardMoves) levels[board->Row()].push_back(std::move(board));
  }
  return levels;
}

// One random legal slide: a block that can move, a way it can go, a distance.
void RandomSlide(BoardData& board, std::mt19937& random) {
  // One entry for each block and direction with room: a block with 2 steps left and 1 right
  // appears twice, so freer blocks are drawn more often.
  std::vector<std::pair<uint8_t, std::pair<GlobalDefine::EMoveDir, int>>> options;
  for (const auto& range : board.GetAllBlockMoveData()) {
    const std::pair<GlobalDefine::EMoveDir, int> ways[] = {{GlobalDefine::EMoveDir::Left, range.mLeftSteps},
                                                           {GlobalDefine::EMoveDir::Right, range.mRightSteps},
                                                           {GlobalDefine::EMoveDir::Up, range.mUpSteps},
                                                           {GlobalDefine::EMoveDir::Down, range.mDownSteps}};
    for (const auto& way : ways) {
      if (way.second > 0) options.push_back({range.mBlockID, way});
    }
  }
  // A board with no movable block stays as it is; this also keeps the modulo below from dividing
  // by zero.
  if (options.empty()) return;
  const auto& [id, way] = options[random() % options.size()];
  // With room for 3 steps the remainder is 0 to 2, so the distance is 1 to 3 and stays within the
  // reported range.
  const int steps = 1 + static_cast<int>(random() % static_cast<unsigned>(way.second));
  for (int i = 0; i < steps; ++i) board.TryBlockMove(id, way.first);
}

// A position counts as won once the red block covers the exit cell; a board without a red block
// never does.
bool Won(const BoardData& board) {
  const auto* red = board.GetRedBlock();
  return red && red->HasCell(board.GetExitCell());
}

// With the level's stored solution (as the game searches) or without.
void BM_HintFromRandomPositions(benchmark::State& state, bool withPath) {
  Engine::Log::SetTerminalEnabled(false);
  const auto levels = ShippedLevelsBySize();
  if (levels.empty()) {
    state.SkipWithError("no shipped levels");
    return;
  }
  // The fixed seed, and draws that do not depend on withPath, give both variants the same
  // positions in the same order, so their times can be compared.
  std::mt19937 random(2026);
  std::vector<double> millis;
  std::map<int, std::vector<double>> millisBySize;
  std::vector<double> states;
  int overBudget = 0;
  for (auto _ : state) {
    millis.clear();
    millisBySize.clear();
    states.clear();
    overBudget = 0;
    while (static_cast<int>(millis.size()) < kPositions) {
      // Each round tries one position per size, which keeps the sizes level with each other
      // however many levels each one has.
      for (const auto& [size, boards] : levels) {
        const BoardData& level = *boards[random() % boards.size()];
        // Slides are played on a copy made from a snapshot, so the loaded level keeps its start
        // position for later rounds.
        auto board = BoardData::CreateFromSnapshot(*level.CreateSnapshot());
        const int slides = 1 + static_cast<int>(random() % kMaxSlides);
        for (int i = 0; i < slides && !Won(*board); ++i) RandomSlide(*board, random);
        // There is nothing to hint at in a won position; it is dropped and not counted.
        if (Won(*board)) continue;
        // The clock also covers building the search and, with the stored solution, turning its
        // moves into a path.
        const auto started = std::chrono::steady_clock::now();
        // For 7 slides on a level with 20 stored moves the number passed is 27: taking the slides
        // back and then following the stored moves needs no more than that.
        HintSearch search(*board, slides + static_cast<int>(level.mBoardMoves->Count()), HintSearch::Budget{},
                          withPath ? HintSearch::PathOf(*level.CreateSnapshot(), *level.mBoardMoves) : std::vector<DataOfBoard::BoardSnapshotPtr>{});
        if (search.Run() != HintSearch::EStatus::Solved) ++overBudget;
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        millis.push_back(took.count());
        millisBySize[size].push_back(took.count());
        states.push_back(static_cast<double>(search.StatesVisited()));
        // Leaves only the loop over the sizes; the outer condition then ends the round.
        if (static_cast<int>(millis.size()) == kPositions) break;
      }
    }
  }
  // Takes its values by copy, so sorting leaves the caller's order alone. Of 1,000 values, 50
  // percent picks index 500 and 99 percent index 990. The list must not be empty and the
  // percentage must stay below 100.
  const auto percentile = [](std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<size_t>(percent) / 100];
  };
  state.counters["median_ms"] = percentile(millis, 50);
  state.counters["p99_ms"] = percentile(millis, 99);
  state.counters["max_ms"] = *std::max_element(millis.begin(), millis.end());
  state.counters["p99_states"] = percentile(states, 99);
  // Only sizes that gave a position have an entry here, so percentile gets no empty list.
  for (const auto& [size, values] : millisBySize) {
    const std::string suffix = "_" + std::to_string(size) + "x" + std::to_string(size);
    state.counters["median_ms" + suffix] = percentile(values, 50);
    state.counters["p99_ms" + suffix] = percentile(values, 99);
  }
  state.counters["unsolved"] = overBudget;
}

}  // namespace

// One iteration already holds all 1,000 searches, so the reported time is that of the whole batch,
// preparation of the positions included.
BENCHMARK_CAPTURE(BM_HintFromRandomPositions, with_stored_solution, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_HintFromRandomPositions, without, false)->Iterations(1)->Unit(benchmark::kSecond);
