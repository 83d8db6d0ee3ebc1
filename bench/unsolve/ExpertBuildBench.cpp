// How long a full rebuild of the expert tier takes on all cores: every level
// row marked expert in the shipped level table built again by the batch
// tools (layout climbs on all processors but one), in a scratch working
// directory, with the seed scripts/build-content --seed 19 would use.
// One iteration; it takes minutes.
//
//   build/bench/unsolve/bench_expert_build
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include <benchmark/benchmark.h>

#include "data/tables/StaticDataMgr.h"
#include "editor/BatchLevelTools.h"
#include "engine/platform/Platform.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"
#include "game/boardview/BoardLoader.h"
#include "solver/BoardHashLibrary.h"

namespace fs = std::filesystem;

namespace {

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
  fs::create_directories(scratch);
  fs::current_path(scratch);
  BoardHashLibrary::Load();
  size_t built = 0;
  std::map<int, int> hardest;
  for (auto _ : state) {
    BatchLevelTools tools(Engine::Platform::Current()->ProcessorCount());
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
  for (int id = first; id <= last; ++id) {
    auto board = BoardLoader::LoadBoardDataFromFile(static_cast<uint16_t>(id));
    if (board && board->mBoardMoves) {
      hardest[board->Row()] = std::max(hardest[board->Row()], static_cast<int>(board->mBoardMoves->Count()));
    }
  }
  state.counters["levels"] = static_cast<double>(last - first + 1);
  state.counters["built"] = static_cast<double>(built);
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
