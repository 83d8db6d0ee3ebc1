/*
 * Checks the loaded tables, the level files and the previews, and gathers the problems of all
 * three in one list. Problems go to standard output and their count to the error stream, so the
 * list can be piped on its own. The table manager is shared, so it is cleared before loading and
 * again on each way out.
 */
#include "app/shunt-tool/commands/CatalogueCheck.h"

#include <filesystem>
#include <sstream>

#include "app/shunt-tool/toolkit/ToolCatalogue.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "authoring/checks/CatalogueChecker.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/HostEnvironment.h"
#include "menu/previews/LevelPreviewChecker.h"
#include "menu/previews/PreviewStudio.h"

namespace {

// The previews of the level files, judged against what the boards draw now;
// nothing when the catalogue does not build (the table checks say why).
std::vector<std::string> CheckPreviews(const std::string& root) {
  // Collects the log of this second catalogue build in a local stream that is dropped on return.
  std::ostringstream quiet;
  ToolLogForward log(quiet);
  ToolCatalogue catalogue(std::make_unique<Engine::PrefsStore>(""));
  if (!catalogue.Ok()) return {};
  // Declared after the catalogue, so the studio is destroyed while the catalogue still exists.
  PreviewStudio studio;
  return LevelPreviewChecker::Check(studio.Creator(), StaticDataMgr::mInstance(), root);
}

}  // namespace

int RunCatalogueCheck(ToolIO& io) {
  const std::string root = Engine::HostEnvironment::ResourceRoot();
  StaticDataMgr& data = StaticDataMgr::mInstance();
  data.Clear();
  {
    ToolLogForward log(io.err);
    if (!data.LoadData()) {
      // Flushed first, so the loader's own messages stand above this summary line.
      log.Flush();
      io.err << "shunt-tool catalogue: the tables under " << root << " do not load\n";
      data.Clear();
      return kToolBadInput;
    }
  }
  std::vector<std::string> problems = CatalogueChecker::Check(data, (std::filesystem::path(root) / "Levels").string());
  // Taken before CheckPreviews builds a catalogue, so the counts describe the tables just checked.
  const size_t levelCount = data.mLevelDataMap.size(), packCount = data.mPackDataMap.size();
  for (std::string& problem : CheckPreviews(root)) problems.push_back(std::move(problem));
  for (const std::string& problem : problems) io.out << problem << "\n";
  if (problems.empty()) {
    io.out << "the content is sound: " << levelCount << " levels in " << packCount << " packs\n";
  } else {
    io.err << problems.size() << " problems in the content under " << root << "\n";
  }
  data.Clear();
  return problems.empty() ? kToolOk : kToolFailed;
}
