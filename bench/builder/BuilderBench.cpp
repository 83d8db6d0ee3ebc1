// How long the random board builder takes per board, and how often it gets
// there, for the board sizes and targets the level catalogue asks for.
//
// Every build starts from an empty hash library, as the first build of a
// fresh batch does; builds later in a batch meet boards the library already
// knows and run faster. Each (size, target) pair builds with the seeds
// 1 … kSeeds.
//
//   build/bench/builder/bench_builder
//   build/bench/builder/bench_builder --benchmark_filter=size:8
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kSeeds = 8;

// A scratch working directory for the library's files.
class ScratchFolder {
 public:
  ScratchFolder() : mOld(fs::current_path()) {
    mPath = fs::temp_directory_path() / ("shunt_bench_builder_" + std::to_string(::getpid()));
    fs::create_directories(mPath);
    fs::current_path(mPath);
  }
  ~ScratchFolder() {
    BoardHashLibrary::WaitForPendingSaves();
    BoardHashLibrary::Unload();
    fs::current_path(mOld);
    std::error_code ec;
    fs::remove_all(mPath, ec);
  }

 private:
  fs::path mOld;
  fs::path mPath;
};

void EmptyLibrary() {
  BoardHashLibrary::WaitForPendingSaves();
  std::error_code ec;
  fs::remove_all(BoardHashLibrary::kFolder, ec);
  BoardHashLibrary::Load();
}

void BM_BuildABoard(benchmark::State& state) {
  const auto size = static_cast<uint8_t>(state.range(0));
  const int target = static_cast<int>(state.range(1));
  ScratchFolder folder;
  Engine::Log::SetTerminalEnabled(false);
  AutomaticBoardBuilder::mDetailLog = true;  // its attempt lines are counted
  double seconds = 0;
  size_t boards = 0, builds = 0, attempts = 0, moves = 0;
  for (auto _ : state) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      EmptyLibrary();
      Engine::LogCapture log;
      std::vector<DataOfBoard::BoardSnapshotPtr> chain;
      const auto started = std::chrono::steady_clock::now();
      auto board = AutomaticBoardBuilder::BuildABoard(target, size, size, chain, {}, seed);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      ++builds;
      attempts += log.Count("填充方案</color>");
      if (board) {
        ++boards;
        moves += board->mUseSteps;
      }
    }
  }
  AutomaticBoardBuilder::mDetailLog = false;
  BoardHashLibrary::WaitForPendingSaves();
  Engine::Log::SetTerminalEnabled(true);
  const auto share = [](size_t part, size_t whole) { return whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0; };
  state.counters["s_per_board"] = boards ? seconds / static_cast<double>(boards) : 0;
  state.counters["s_per_build"] = seconds / static_cast<double>(builds);
  state.counters["builds_ok"] = share(boards, builds);
  state.counters["attempts_ok"] = share(boards, attempts);
  state.counters["mean_moves"] = boards ? static_cast<double>(moves) / static_cast<double>(boards) : 0;
  state.SetLabel(std::to_string(size) + "x" + std::to_string(size) + " target " + std::to_string(target));
}

}  // namespace

BENCHMARK(BM_BuildABoard)
    ->ArgNames({"size", "target"})
    ->Args({6, 6})
    ->Args({6, 10})
    ->Args({6, 14})
    ->Args({6, 18})
    ->Args({8, 10})
    ->Args({8, 16})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
