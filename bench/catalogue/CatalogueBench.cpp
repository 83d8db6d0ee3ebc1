// What the catalogue costs with the shipped tables and a player who has won
// every level: building it at start-up (three encrypted keys read per level),
// writing its results at every save of the progress store (three encrypted
// values per won level, before the flush the preference benchmarks measure),
// and the star total the menus ask for whenever a star count changes.
#include <benchmark/benchmark.h>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/preferences/CryptoPrefs.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

// The shipped tables and a store in memory (never saved) holding a result
// for every level.
void SetUpFullPlayer() {
  Engine::Log::SetTerminalEnabled(false);
  Engine::HostEnvironment::SetResourceRoot(std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources");
  Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(""));
  StaticDataMgr::mInstance().Clear();
  StaticDataMgr::mInstance().LoadData();
  for (const LevelData& row : StaticDataMgr::mInstance().mLevelDataMap) {
    CryptoPrefs::SetInt("StartCount_" + std::to_string(row.mID), 3);
    CryptoPrefs::SetBool("IsBest_" + std::to_string(row.mID), true);
    CryptoPrefs::SetInt("BestPlayMoves_" + std::to_string(row.mID), row.mUnlockMoveCnt);
  }
}

void TearDown() {
  LevelCategoryPackMgr::Clear();
  StaticDataMgr::mInstance().Clear();
  Engine::PrefsStore::SetShared(nullptr);
}

void BM_LoadCatalogue(benchmark::State& state) {
  SetUpFullPlayer();
  for (auto _ : state) benchmark::DoNotOptimize(LevelCategoryPackMgr::Load());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(LevelCategoryPackMgr::mLevelDic.size()));
  TearDown();
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

void BM_SaveCatalogueResults(benchmark::State& state) {
  SetUpFullPlayer();
  LevelCategoryPackMgr::Load();
  for (auto _ : state) LevelCategoryPackMgr::Save(false);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(LevelCategoryPackMgr::mLevelDic.size()));
  TearDown();
}
BENCHMARK(BM_SaveCatalogueResults)->Unit(benchmark::kMillisecond);

void BM_TotalStars(benchmark::State& state) {
  SetUpFullPlayer();
  LevelCategoryPackMgr::Load();
  for (auto _ : state) benchmark::DoNotOptimize(LevelCategoryPackMgr::TotalStars());
  TearDown();
}
BENCHMARK(BM_TotalStars);

}  // namespace
