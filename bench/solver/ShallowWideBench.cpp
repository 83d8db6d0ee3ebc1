// Shallow starts in wide layouts: the plain breadth-first search, the
// best-first search and the strategy's pick, states visited and processor
// time. The boards are shipped levels (no stored solution is used) and
// shipped levels played along their stored solution until a few moves are
// left, where the layout around the start is far larger than what lies
// within the solution's length.
//
//   taskset -c 7 build/bench/solver/bench_exact_solver --benchmark_filter='Exact/shallow-wide'
#include <ctime>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "board/BoardData.h"
#include "engine/io/BinaryReader.h"
#include "engine/log/Log.h"
#include "solver/search/BestFirstSearch.h"
#include "solver/search/ExactSearch.h"
#include "solver/search/ExactStrategy.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;

namespace {

struct Case {
  int level;
  // Moves of the stored solution left to play; the level's whole solution
  // when 0.
  size_t movesLeft;
};

// 8x8 and 7x7 layouts of 0.2 to 3.7 million states around the start, and a
// 6x6 expert layout 15 moves from the exit; the last one is where the
// best-first search gains least (a wide layout whose shortest solution lies
// past most of it).
constexpr Case kCases[] = {{454, 12}, {441, 12}, {576, 12}, {433, 0}, {317, 0}, {490, 15}, {472, 20}};

std::unique_ptr<BoardData> Start(const Case& c) {
  const auto path =
      std::filesystem::path(SHUNT_SOURCE_DIR) / "Assets/Resources/Levels" / (std::to_string(c.level) + ".bytes");
  auto reader = Engine::BinaryReader::FromFile(path.string(), nullptr);
  auto level = std::make_unique<BoardData>();
  if (!reader || !level->ReadFromStream(*reader) || !level->mBoardMoves) return nullptr;
  const auto& moves = level->mBoardMoves->mBlockMoveDataList;
  for (size_t i = 0; c.movesLeft > 0 && i + c.movesLeft < moves.size(); ++i) {
    for (int cell = 0; cell < moves[i].mStep; ++cell) level->TryBlockMove(moves[i].mBlockID, moves[i].mMoveDir);
  }
  // A board of the snapshot carries no stored solution.
  return BoardData::CreateFromSnapshot(*level->CreateSnapshot());
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

enum class EHow { Plain, BestFirst, Picked };

void ShallowWide(benchmark::State& state, Case c, EHow how) {
  Engine::Log::SetTerminalEnabled(false);
  const auto board = Start(c);
  if (!board) {
    state.SkipWithError("the level cannot be read");
    return;
  }
  double seconds = 0;
  ExactSearchResult result;
  for (auto _ : state) {
    std::vector<BoardSnapshotPtr> chain;
    const double started = ThreadSeconds();
    switch (how) {
      case EHow::Plain: result = ExactSearch::Run(*board, {}, chain); break;
      case EHow::BestFirst: result = BestFirstSearch::Run(*board, {}, chain); break;
      case EHow::Picked: result = ExactStrategy::Run(*board, {}, chain); break;
    }
    seconds += ThreadSeconds() - started;
  }
  state.counters["moves"] = result.mMoves;
  state.counters["visited"] = static_cast<double>(result.mStats.mVisited);
  state.counters["cpu_ms"] = seconds * 1000.0 / static_cast<double>(state.iterations());
  state.counters["peak_MB"] = static_cast<double>(result.mStats.mPeakBytes) / (1024.0 * 1024.0);
  state.counters["best_first_picked"] = ExactStrategy::Pick(*board, {}) == ExactStrategy::EKind::BestFirst;
}

int Register() {
  for (const Case& c : kCases) {
    const std::string name = "Exact/shallow-wide/level-" + std::to_string(c.level) +
                             (c.movesLeft > 0 ? "-" + std::to_string(c.movesLeft) + "-left" : "");
    benchmark::RegisterBenchmark((name + "/plain").c_str(), ShallowWide, c, EHow::Plain)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark((name + "/best-first").c_str(), ShallowWide, c, EHow::BestFirst)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark((name + "/picked").c_str(), ShallowWide, c, EHow::Picked)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return 0;
}

const int kRegistered = Register();

}  // namespace
