#include "app/shunt-tool/commands/CatalogueCheck.h"

#include <filesystem>

#include "app/shunt-tool/commands/ToolLogForward.h"
#include "data/checks/CatalogueChecker.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/HostEnvironment.h"

int RunCatalogueCheck(ToolIO& io) {
  const std::string root = Engine::HostEnvironment::ResourceRoot();
  StaticDataMgr& data = StaticDataMgr::mInstance();
  data.Clear();
  {
    ToolLogForward log(io.err);
    if (!data.LoadData()) {
      log.Flush();
      io.err << "shunt-tool catalogue: the tables under " << root << " do not load\n";
      data.Clear();
      return kToolBadInput;
    }
  }
  const std::vector<std::string> problems =
      CatalogueChecker::Check(data, (std::filesystem::path(root) / "Levels").string());
  for (const std::string& problem : problems) io.out << problem << "\n";
  if (problems.empty()) {
    io.out << "the content is sound: " << data.mLevelDataMap.size() << " levels in " << data.mPackDataMap.size()
           << " packs\n";
  } else {
    io.err << problems.size() << " problems in the content under " << root << "\n";
  }
  data.Clear();
  return problems.empty() ? kToolOk : kToolFailed;
}
