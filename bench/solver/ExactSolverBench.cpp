// The exact search: slide results examined per second on one core over the
// 8x8 corpus (the pruned solver's measure), search memory per visited state
// at the peak, and every shipped level solved exactly on one core and on all.
// Run: build/bench/solver/bench_exact_solver (from anywhere; the levels are
// read from the source tree).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/solver/SolverCorpus.h"
#include "board/BoardText.h"
#include "engine/io/BinaryReader.h"
#include "engine/log/Log.h"
#include "solver/search/ExactSearch.h"
#include "solver/search/ExactStrategy.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;

namespace {

// Processor time of the calling thread only: waiting is not counted, and each worker has to take
// its own readings.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The clock's starting point is arbitrary, so only the difference of two readings means anything.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The solution chain is thrown away; callers use the result and its statistics.
ExactSearchResult Solve(const BoardData& board) {
  std::vector<BoardSnapshotPtr> chain;
  return ExactSearch::Run(board, {}, chain);
}

// 4,800,000 bytes at the peak for 300,000 visited states give 16. The lower limit of 1 avoids a
// division by zero when nothing was visited.
double BytesPerState(const ExactSearchStats& stats) {
  return static_cast<double>(stats.mPeakBytes) / static_cast<double>(std::max<uint64_t>(stats.mVisited, 1));
}

void CorpusBoard8(benchmark::State& state, const CorpusBoard& corpus) {
  Engine::Log::SetTerminalEnabled(false);
  const auto board = DataOfBoard::BoardText::FromRows(corpus.rows);
  // Slides and seconds grow over all iterations and give the rate, while stats keeps the last run
  // alone for the counters that describe a single search.
  uint64_t slides = 0;
  double seconds = 0;
  ExactSearchStats stats;
  for (auto _ : state) {
    const double started = ThreadSeconds();
    const ExactSearchResult result = Solve(*board);
    seconds += ThreadSeconds() - started;
    slides += result.mStats.mSlideResults;
    stats = result.mStats;
    state.counters["moves"] = result.mMoves;
  }
  state.counters["slides/s"] = static_cast<double>(slides) / seconds;
  state.counters["slides"] = static_cast<double>(stats.mSlideResults);
  state.counters["visited"] = static_cast<double>(stats.mVisited);
  state.counters["bytes/visited"] = BytesPerState(stats);
}

// The whole 8x8 corpus in this thread's processor time: the rate the goal
// is stated in.
void Corpus8(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  // The boards are parsed before the loop, so that only searching is timed.
  std::vector<std::unique_ptr<BoardData>> boards;
  for (const CorpusBoard& board : kCorpus8) boards.push_back(DataOfBoard::BoardText::FromRows(board.rows));
  uint64_t slides = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double started = ThreadSeconds();
    for (const auto& board : boards) slides += Solve(*board).mStats.mSlideResults;
    seconds += ThreadSeconds() - started;
  }
  state.counters["slides/s"] = static_cast<double>(slides) / seconds;
}

// Reads files from number 1 until one cannot be opened. A file that opens but does not parse is
// skipped, so an index in the result need not match a level number.
std::vector<std::unique_ptr<BoardData>> ShippedLevels() {
  std::vector<std::unique_ptr<BoardData>> boards;
  const std::filesystem::path folder = std::filesystem::path(SHUNT_SOURCE_DIR) / "Assets/Resources/Levels";
  for (int id = 1;; ++id) {
    auto reader = Engine::BinaryReader::FromFile((folder / (std::to_string(id) + ".bytes")).string(), nullptr);
    if (!reader) break;
    auto board = std::make_unique<BoardData>();
    if (board->ReadFromStream(*reader)) boards.push_back(std::move(board));
  }
  return boards;
}

// Every shipped level, on `threads` threads at once (levels in parallel, the
// larger boards first); `picked`: by the search the strategy picks for each
// (the stored solution bounds it), as the tools solve them.
void Shipped(benchmark::State& state, unsigned threads, bool picked) {
  Engine::Log::SetTerminalEnabled(false);
  const auto boards = ShippedLevels();
  // Plain pointers for sorting; boards keeps ownership and must stay unchanged while they are in
  // use.
  std::vector<const BoardData*> order;
  for (const auto& board : boards) order.push_back(board.get());
  // Long searches start early, so a thread is less likely to be left alone with a big board at the
  // end. An 8x8 board (64 cells) goes before a 6x6 one (36), and equal sizes keep their level
  // order.
  std::stable_sort(order.begin(), order.end(),
                   [](const BoardData* a, const BoardData* b) { return a->Row() * a->Col() > b->Row() * b->Col(); });
  // Zero asks for all cores. hardware_concurrency may itself return 0 when the number is unknown,
  // hence the minimum of 1.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  // These totals run over all iterations and are divided by their number at the end; peak is a
  // maximum and is not.
  std::atomic<uint64_t> slides{0}, visited{0};
  std::atomic<size_t> peak{0};
  std::atomic<int> unsolved{0};
  // The memory goal holds for every search of more than 200,000 states.
  std::mutex worstLock;
  double worst = 0;
  int over16 = 0;
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    // Both start anew in each iteration: next hands out the levels, cpuNanos collects the workers'
    // processor time.
    std::atomic<size_t> next{0};
    std::atomic<uint64_t> cpuNanos{0};
    auto work = [&] {
      const double started = ThreadSeconds();
      // The atomic increment gives each index to exactly one worker, and whoever finishes first
      // takes the next level. An index past the end stops the worker.
      for (size_t i = next++; i < order.size(); i = next++) {
        std::vector<BoardSnapshotPtr> chain;
        const ExactSearchResult result = picked ? ExactStrategy::Run(*order[i], {}, chain) : Solve(*order[i]);
        slides += result.mStats.mSlideResults;
        visited += result.mStats.mVisited;
        if (result.mOutcome != EExactOutcome::Solved) ++unsolved;
        if (result.mStats.mVisited > 200'000) {
          // worst and over16 are plain variables shared by the workers, so they are touched only
          // under this lock.
          const std::lock_guard lock(worstLock);
          worst = std::max(worst, BytesPerState(result.mStats));
          // The comparison adds 1 or 0; exactly 16 bytes does not count as over.
          over16 += BytesPerState(result.mStats) > 16.0;
        }
        // Raises the shared maximum without a lock. When the exchange fails, seen receives the
        // current value: with 30 to store and 20 found, it tries again; with 40 found, the loop
        // ends.
        size_t seen = peak.load();
        while (result.mStats.mPeakBytes > seen && !peak.compare_exchange_weak(seen, result.mStats.mPeakBytes)) {
        }
      }
      // Kept in whole nanoseconds so that an atomic integer can add them up; each worker adds its
      // share once, when no levels are left.
      cpuNanos += static_cast<uint64_t>((ThreadSeconds() - started) * 1e9);
    };
    const double started = WallSeconds();
    {
      // The jthreads join at the end of this scope, so every worker is done before the wall time
      // and cpuNanos are read, and before the variables the lambda refers to go away.
      std::vector<std::jthread> workers;
      // The calling thread is a worker too: 4 threads start 3 others, and 1 starts none.
      for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
      work();
    }
    wall += WallSeconds() - started;
    cpu += static_cast<double>(cpuNanos.load()) * 1e-9;
  }
  state.counters["levels"] = static_cast<double>(boards.size());
  state.counters["threads"] = threads;
  state.counters["wall_s"] = wall / static_cast<double>(state.iterations());
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
  // Both sums cover all iterations, so their quotient needs no division by the number of runs.
  state.counters["slides/cpu_s"] = static_cast<double>(slides.load()) / cpu;
  state.counters["visited"] = static_cast<double>(visited.load()) / static_cast<double>(state.iterations());
  state.counters["largest_peak_MB"] = static_cast<double>(peak.load()) / (1024.0 * 1024.0);
  state.counters["unsolved"] = unsolved.load();
  state.counters["worst_bytes/visited_over_200k"] = worst;
  state.counters["over_16_bytes"] = over16 / static_cast<double>(state.iterations());
}

// The largest search of the shipped levels, alone: memory per visited state
// at its peak.
void LargestShipped(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  const auto boards = ShippedLevels();
  const BoardData* largest = nullptr;
  uint64_t most = 0;
  // An untimed pass solves each board of at least 8 rows once to find the one with the most
  // visited states; on a tie the first stays.
  for (const auto& board : boards) {
    if (board->Row() < 8) continue;
    const ExactSearchResult result = Solve(*board);
    if (result.mStats.mVisited > most) {
      most = result.mStats.mVisited;
      largest = board.get();
    }
  }
  ExactSearchStats stats;
  double seconds = 0;
  for (auto _ : state) {
    const double started = ThreadSeconds();
    stats = Solve(*largest).mStats;
    seconds += ThreadSeconds() - started;
  }
  state.counters["visited"] = static_cast<double>(stats.mVisited);
  state.counters["slides"] = static_cast<double>(stats.mSlideResults);
  state.counters["lookups"] = static_cast<double>(stats.mLookups);
  // stats describes one run but seconds covers all, so the slides are multiplied: 3 runs of 2
  // million slides in 6 s make 1 million per second.
  state.counters["slides/s"] = static_cast<double>(stats.mSlideResults) * static_cast<double>(state.iterations()) / seconds;
  state.counters["peak_MB"] = static_cast<double>(stats.mPeakBytes) / (1024.0 * 1024.0);
  state.counters["bytes/visited"] = BytesPerState(stats);
  state.counters["key_bits"] = stats.mKeyBits;
}

// Registers by call instead of by macro, so that each corpus board gets a benchmark under its own
// name.
int Register() {
  for (const CorpusBoard& board : kCorpus8) {
    benchmark::RegisterBenchmark((std::string("Exact/8x8/") + board.name).c_str(), CorpusBoard8, board)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Exact/8x8/corpus", Corpus8)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Exact/shipped/largest", LargestShipped)->Unit(benchmark::kMillisecond)->Iterations(3);
  // The last two arguments are the thread count, where 0 stands for all cores, and whether the
  // strategy picks the search.
  benchmark::RegisterBenchmark("Exact/shipped/one-core", Shipped, 1u, false)->Unit(benchmark::kSecond)->Iterations(1);
  benchmark::RegisterBenchmark("Exact/shipped/all-cores", Shipped, 0u, false)->Unit(benchmark::kSecond)->Iterations(1);
  benchmark::RegisterBenchmark("Exact/shipped/one-core/picked", Shipped, 1u, true)
      ->Unit(benchmark::kSecond)
      ->Iterations(1);
  return 0;
}

// Initialising this constant is what runs Register, before main starts; its value has no meaning.
const int kRegistered = Register();

}  // namespace
