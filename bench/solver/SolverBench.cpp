// The solver against the reference on one fixed corpus: slide results
// examined per second for each, their ratio, and what a search holds at its
// largest. Run: build/bench/solver/bench_solver
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/solver/SolverCorpus.h"
#include "board/BoardText.h"
#include "engine/log/Log.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "tests/solver/oracle/ReferenceSolver.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;

namespace {

const CheckGoalDelegate kGoal = &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit;

std::vector<std::unique_ptr<BoardData>> Boards(const std::vector<CorpusBoard>& corpus) {
  std::vector<std::unique_ptr<BoardData>> boards;
  for (const CorpusBoard& board : corpus) boards.push_back(DataOfBoard::BoardText::FromRows(board.rows));
  return boards;
}

// The hash library stays unloaded, so every run searches the same space.
uint64_t SolveFast(BoardSearch& search, const BoardData& board, SearchStats* stats = nullptr) {
  std::vector<BoardSnapshotPtr> chain;
  search.Run(board, AutomaticBoardBuilder::kSolveMaxSteps, chain, kGoal, nullptr);
  if (stats) *stats = search.Stats();
  return search.Stats().mSlideResults;
}

uint64_t SolveOracle(const BoardData& board) {
  Oracle::ReferenceSolver oracle;
  std::vector<BoardSnapshotPtr> chain;
  oracle.CalculateBoardMoves(board, AutomaticBoardBuilder::kSolveMaxSteps, chain, kGoal, nullptr);
  return oracle.SlideResults();
}

void Quiet() { Engine::Log::SetTerminalEnabled(false); }

// This thread's processor time: on a shared machine the wall clock also
// counts the time spent waiting for a core.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FastBoard(benchmark::State& state, const CorpusBoard& corpus) {
  Quiet();
  const auto board = DataOfBoard::BoardText::FromRows(corpus.rows);
  BoardSearch search;
  uint64_t slides = 0;
  SearchStats stats;
  for (auto _ : state) slides += SolveFast(search, *board, &stats);
  state.counters["slides/s"] = benchmark::Counter(static_cast<double>(slides), benchmark::Counter::kIsRate);
  state.counters["slides"] = static_cast<double>(stats.mSlideResults);
  state.counters["peak_KB"] = static_cast<double>(stats.mPeakBytes) / 1024.0;
  state.counters["visited"] = static_cast<double>(stats.mVisited);
}

void OracleBoard(benchmark::State& state, const CorpusBoard& corpus) {
  Quiet();
  const auto board = DataOfBoard::BoardText::FromRows(corpus.rows);
  uint64_t slides = 0;
  for (auto _ : state) slides += SolveOracle(*board);
  state.counters["slides/s"] = benchmark::Counter(static_cast<double>(slides), benchmark::Counter::kIsRate);
}

// Both over a whole corpus, timed apart in processor time: the rates and
// the ratio the goals are stated in.
void Ratio(benchmark::State& state, const std::vector<CorpusBoard>& corpus) {
  Quiet();
  const auto boards = Boards(corpus);
  BoardSearch search;
  double fastSeconds = 0, oracleSeconds = 0;
  uint64_t fastSlides = 0, oracleSlides = 0;
  for (auto _ : state) {
    const double started = ThreadSeconds();
    for (const auto& board : boards) fastSlides += SolveFast(search, *board);
    const double between = ThreadSeconds();
    for (const auto& board : boards) oracleSlides += SolveOracle(*board);
    fastSeconds += between - started;
    oracleSeconds += ThreadSeconds() - between;
  }
  const double fastRate = static_cast<double>(fastSlides) / fastSeconds;
  const double oracleRate = static_cast<double>(oracleSlides) / oracleSeconds;
  state.counters["fast_slides/s"] = fastRate;
  state.counters["oracle_slides/s"] = oracleRate;
  state.counters["ratio"] = fastRate / oracleRate;
}

// The process's peak resident size after solving the corpus's hardest board
// once, on top of what the process held before.
void PeakMemory(benchmark::State& state) {
  Quiet();
  const auto board = DataOfBoard::BoardText::FromRows(kCorpus8.back().rows);
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  SearchStats stats;
  for (auto _ : state) {
    BoardSearch search;
    SolveFast(search, *board, &stats);
  }
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  state.counters["max_rss_MB"] = static_cast<double>(after.ru_maxrss) / 1024.0;
  state.counters["rss_growth_MB"] = static_cast<double>(after.ru_maxrss - before.ru_maxrss) / 1024.0;
  state.counters["search_peak_MB"] = static_cast<double>(stats.mPeakBytes) / (1024.0 * 1024.0);
  state.counters["bytes/visited"] = static_cast<double>(stats.mPeakBytes) / static_cast<double>(stats.mVisited);
}

int Register() {
  for (const CorpusBoard& board : kCorpus6) {
    benchmark::RegisterBenchmark((std::string("Fast/6x6/") + board.name).c_str(), FastBoard, board)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Oracle/6x6/") + board.name).c_str(), OracleBoard, board)
        ->Unit(benchmark::kMillisecond);
  }
  for (const CorpusBoard& board : kCorpus8) {
    benchmark::RegisterBenchmark((std::string("Fast/8x8/") + board.name).c_str(), FastBoard, board)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Oracle/8x8/") + board.name).c_str(), OracleBoard, board)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::RegisterBenchmark("Ratio/6x6", Ratio, kCorpus6)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Ratio/8x8", Ratio, kCorpus8)->Unit(benchmark::kMillisecond)->Iterations(1);
  // First in a fresh process would be cleanest; last still shows the growth.
  benchmark::RegisterBenchmark("PeakMemory/8x8/hard-31", PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
  return 0;
}

const int kRegistered = Register();

}  // namespace
