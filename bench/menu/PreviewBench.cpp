// What the level previews cost on one core with the shipped content:
// `shunt-tool previews` from start to end (tables, catalogue, block pictures
// scaled, every level file read, drawn and written as a PNG, each flushed to
// disk), and drawing alone, as the level browser's background routine does it.
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/shunt-tool/toolkit/ToolCatalogue.h"
#include "app/shunt-tool/commands/ToolRunner.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"
#include "menu/previews/PreviewCreator.h"
#include "menu/previews/PreviewStudio.h"

namespace fs = std::filesystem;

namespace {

// A working folder holding a copy of the shipped level files and tables.
class ShippedCopy {
 public:
  ShippedCopy()
      : mOld(fs::current_path()),
        mDir(fs::temp_directory_path() / ("shunt-preview-bench-" + std::to_string(::getpid()))) {
    const fs::path shipped = fs::path(SHUNT_SOURCE_DIR) / "Assets/Resources";
    fs::create_directories(mDir / "Assets/Resources");
    for (const char* folder : {"Levels", "Xml"}) {
      fs::copy(shipped / folder, mDir / "Assets/Resources" / folder, fs::copy_options::recursive);
    }
    fs::current_path(mDir);
  }
  ~ShippedCopy() {
    fs::current_path(mOld);
    fs::remove_all(mDir);
  }

 private:
  fs::path mOld;
  fs::path mDir;
};

void BM_PreviewsCommand(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  ShippedCopy copy;
  int64_t written = 0;
  for (auto _ : state) {
    // Every picture anew, as after a rebuild of all levels.
    state.PauseTiming();
    fs::remove_all("Assets/Resources/LevelPreviews");
    state.ResumeTiming();
    std::ostringstream out, err;
    if (ToolRunner::Run({"previews"}, out, err) != 0) state.SkipWithError(err.str().c_str());
    written += std::stoll(out.str());
  }
  state.SetItemsProcessed(written);
}
BENCHMARK(BM_PreviewsCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawPreviews(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  Engine::HostEnvironment::SetResourceRoot(std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources");
  {
    ToolCatalogue catalogue(std::make_unique<Engine::PrefsStore>(""));
    PreviewStudio studio;
    int64_t drawn = 0;
    for (auto _ : state) {
      for (const auto& [id, level] : LevelCategoryPackMgr::mLevelDic) {
        studio.Creator().ForgetLevelPreview(id);
        benchmark::DoNotOptimize(studio.Creator().CreateLevelPreview(id, false));
        ++drawn;
      }
    }
    state.SetItemsProcessed(drawn);
  }
  Engine::HostEnvironment::SetResourceRoot("");
}
BENCHMARK(BM_DrawPreviews)->Unit(benchmark::kMillisecond);

}  // namespace
