// What start-up and every save cost with the table and preference sizes of
// a full catalogue: the four tables loaded from their encrypted files, a
// catalogue's worth of per-level keys read through CryptoPrefs, and the
// store saved to disk (each save is a temporary file, fsync and rename).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "data/preferences/CryptoPrefs.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

// Three keys per level, as the catalogue stores them.
constexpr int kLevels = 1000;

std::string TempPrefs() {
  return (std::filesystem::temp_directory_path() / ("shunt_bench_prefs_" + std::to_string(getpid()) + ".txt")).string();
}

void FillStore() {
  Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(TempPrefs()));
  for (int id = 1; id <= kLevels; ++id) {
    CryptoPrefs::SetInt("StartCount_" + std::to_string(id), 3);
    CryptoPrefs::SetBool("IsBest_" + std::to_string(id), true);
    CryptoPrefs::SetInt("BestPlayMoves_" + std::to_string(id), 20 + id % 30);
  }
}

void BM_LoadCommittedTables(benchmark::State& state) {
  Engine::HostEnvironment::SetResourceRoot(std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources");
  Engine::Log::SetTerminalEnabled(false);
  for (auto _ : state) {
    StaticDataMgr::mInstance().Clear();
    benchmark::DoNotOptimize(StaticDataMgr::mInstance().LoadData());
  }
  StaticDataMgr::mInstance().Clear();
}
BENCHMARK(BM_LoadCommittedTables);

void BM_ReadCatalogueKeys(benchmark::State& state) {
  FillStore();
  for (auto _ : state) {
    int total = 0;
    for (int id = 1; id <= kLevels; ++id) {
      total += CryptoPrefs::GetInt("StartCount_" + std::to_string(id), 0);
      total += CryptoPrefs::GetBool("IsBest_" + std::to_string(id), false);
      total += CryptoPrefs::GetInt("BestPlayMoves_" + std::to_string(id), 0);
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kLevels * 3);
}
BENCHMARK(BM_ReadCatalogueKeys)->Unit(benchmark::kMillisecond);

void BM_SaveCatalogueStore(benchmark::State& state) {
  FillStore();
  for (auto _ : state) benchmark::DoNotOptimize(CryptoPrefs::Save());
  std::filesystem::remove(TempPrefs());
}
BENCHMARK(BM_SaveCatalogueStore)->Unit(benchmark::kMillisecond);

}  // namespace
