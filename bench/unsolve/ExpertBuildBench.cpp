// How long a full rebuild of the expert tier takes on all cores: every level
// row marked expert in the shipped level table built again by the batch
// tools (layout climbs on all processors but one), in a scratch working
// directory, with the seed scripts/build-content --seed 19 would use.
// One iteration; it takes minutes.
//
//   build/bench/unsolve/bench_expert_build
//
// Besides the wall time it reports what does not depend on the machine's
// load: the CPU seconds of every build (read on the worker's own clock),
// their sum, the longest level (its tries follow one another), and the wall
// time the queue's order would take on 14 workers with nothing else running
// (each try given its measured CPU time). SHUNT_BENCH_WORKERS=N runs N workers instead of all processors but
// one, so the per-row figures can be taken on a few pinned cores:
//
//   SHUNT_BENCH_WORKERS=3 taskset -c 11-13 build/bench/unsolve/bench_expert_build
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/tables/StaticDataMgr.h"
#include "editor/BatchLevelTools.h"
#include "engine/platform/Platform.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"
#include "game/boardview/BoardLoader.h"
#include "solver/search/BoardHashLibrary.h"

namespace fs = std::filesystem;

namespace {

constexpr int kQuietWorkers = 14;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Times every build job by the lines it logs on its own thread: from
// "开始计算关卡" to its saved or failed line. One entry per try, in the order
// the tries started.
class BuildTimes : public Engine::LogSink {
 public:
  struct Try {
    int mID = 0;
    double mCpu = 0;
    bool mBuilt = false;
  };

  void Write(Engine::LogLevel, std::string_view text) override {
    if (auto id = IdAfter(text, "开始计算关卡")) {
      mOpen[std::this_thread::get_id()] = {mTries.size(), ThreadSeconds()};
      mTries.push_back({*id, 0, false});
    } else if (IdAfter(text, "<color=green>关卡已保存:</color>")) {
      Close(true);
    } else if (IdAfter(text, "Error Creating Level:")) {
      Close(false);
    }
  }
  const std::vector<Try>& Tries() const { return mTries; }

 private:
  static std::optional<int> IdAfter(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return std::atoi(std::string(text.substr(prefix.size())).c_str());
  }
  void Close(bool built) {
    const auto open = mOpen.find(std::this_thread::get_id());
    if (open == mOpen.end()) return;
    mTries[open->second.first].mCpu = ThreadSeconds() - open->second.second;
    mTries[open->second.first].mBuilt = built;
    mOpen.erase(open);
  }

  std::map<std::thread::id, std::pair<size_t, double>> mOpen;
  std::vector<Try> mTries;
};

// The end of the last try when the tries, in the order they started, go to
// whichever of `workers` workers is free first, each taking its CPU time; a
// level's next try starts no sooner than its last one ended, as in the batch.
double Makespan(const std::vector<BuildTimes::Try>& tries, int workers) {
  std::priority_queue<double, std::vector<double>, std::greater<>> free;
  for (int i = 0; i < workers; ++i) free.push(0);
  std::map<int, double> levelFree;
  double end = 0;
  for (const BuildTimes::Try& one : tries) {
    const double done = std::max(free.top(), levelFree[one.mID]) + one.mCpu;
    free.pop();
    free.push(done);
    levelFree[one.mID] = done;
    end = std::max(end, done);
  }
  return end;
}

void BM_ExpertRebuild(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  const fs::path old = fs::current_path();
  const fs::path scratch = fs::temp_directory_path() / ("shunt_bench_expert_" + std::to_string(::getpid()));
  Engine::HostEnvironment::SetResourceRoot(std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources");
  StaticDataMgr::mInstance().Clear();
  if (!StaticDataMgr::mInstance().LoadDataBinWorker("Level.bytes", StaticDataMgr::mInstance().mLevelDataMap)) {
    state.SkipWithError("cannot read the shipped level table");
    return;
  }
  uint16_t first = 0, last = 0;
  for (const LevelData& record : StaticDataMgr::mInstance().mLevelDataMap) {
    if (!record.IsExpert()) continue;
    if (first == 0) first = record.mID;
    last = record.mID;
  }
  int processors = Engine::Platform::Current()->ProcessorCount();
  if (const char* workers = std::getenv("SHUNT_BENCH_WORKERS"); workers && std::atoi(workers) > 0) {
    processors = std::atoi(workers) + 1;
  }
  fs::create_directories(scratch);
  fs::current_path(scratch);
  BoardHashLibrary::Load();
  auto times = std::make_shared<BuildTimes>();
  Engine::Log::AddSink(times);
  size_t built = 0;
  std::map<int, int> hardest;
  for (auto _ : state) {
    BatchLevelTools tools(processors);
    tools.SetSeed(19);
    tools.SetLevelReport([&](uint16_t, BatchLevelTools::ELevelResult result) {
      if (result == BatchLevelTools::ELevelResult::Built) ++built;
    });
    tools.BatchBuildLevelMap(first, last, false);
    const auto started = std::chrono::steady_clock::now();
    while (auto due = tools.Update(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count())) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  Engine::Log::RemoveSink(times);
  for (int id = first; id <= last; ++id) {
    auto board = BoardLoader::LoadBoardDataFromFile(static_cast<uint16_t>(id));
    if (board && board->mBoardMoves) {
      hardest[board->Row()] = std::max(hardest[board->Row()], static_cast<int>(board->mBoardMoves->Count()));
    }
  }
  std::map<int, double> cpuOfRow;
  std::map<int, bool> builtRow;
  double cpu = 0;
  for (const BuildTimes::Try& one : times->Tries()) {
    cpuOfRow[one.mID] += one.mCpu;
    builtRow[one.mID] = builtRow[one.mID] || one.mBuilt;
    cpu += one.mCpu;
  }
  for (const auto& [id, ok] : builtRow) {
    if (!ok) std::fprintf(stderr, "row %d: not built (%.1f CPU-s)\n", id, cpuOfRow[id]);
  }
  const auto longest = std::ranges::max_element(cpuOfRow, {}, [](const auto& row) { return row.second; });
  // The rows, costliest first, for the reader who wants to know where the
  // time goes.
  std::vector<std::pair<double, int>> costliest;
  for (const auto& [id, seconds] : cpuOfRow) costliest.emplace_back(seconds, id);
  std::ranges::sort(costliest, std::greater<>());
  for (size_t i = 0; i < costliest.size() && i < 12; ++i) {
    std::fprintf(stderr, "row %d: %.1f CPU-s\n", costliest[i].second, costliest[i].first);
  }
  state.counters["levels"] = static_cast<double>(last - first + 1);
  state.counters["built"] = static_cast<double>(built);
  state.counters["tries"] = static_cast<double>(times->Tries().size());
  state.counters["cpu_s"] = cpu;
  if (longest != cpuOfRow.end()) {
    state.counters["longest_row"] = longest->first;
    state.counters["longest_row_cpu_s"] = longest->second;
  }
  state.counters["quiet_14_workers_s"] = Makespan(times->Tries(), kQuietWorkers);
  for (const auto& [size, moves] : hardest) state.counters["hardest_" + std::to_string(size)] = moves;
  BoardHashLibrary::WaitForPendingSaves();
  BoardHashLibrary::Unload();
  StaticDataMgr::mInstance().Clear();
  fs::current_path(old);
  std::error_code ec;
  fs::remove_all(scratch, ec);
}
BENCHMARK(BM_ExpertRebuild)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
