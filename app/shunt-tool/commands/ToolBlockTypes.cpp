/*
 * Turns a command's text choice of block kinds into the kinds to leave out. Both forms end up in a
 * LevelData record, so BatchLevelTools applies the rules it has for level records.
 */
#include "app/shunt-tool/commands/ToolBlockTypes.h"

#include <sstream>

#include "data/tables/LevelData.h"
#include "editor/BatchLevelTools.h"

std::optional<std::vector<GlobalDefine::EBlockType>> ExcludedToolBlockTypes(const std::string& types) {
  LevelData allowed;
  if (types == "all") {
    allowed.mUseBlockTyps = types;
  } else {
    std::istringstream list(types);
    std::string token;
    // A comma list is rewritten with spaces: "h2,v3" becomes "h2 v3 ". One unknown word rejects
    // the whole list.
    while (std::getline(list, token, ',')) {
      if (!GlobalDefine::TypeOfToken(token)) return std::nullopt;
      allowed.mUseBlockTyps += token + " ";
    }
    // An empty option runs the loop zero times, so it is refused here.
    if (allowed.mUseBlockTyps.empty()) return std::nullopt;
  }
  return BatchLevelTools::GetExcludedTypes(allowed);
}
