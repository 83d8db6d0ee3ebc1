/*
 * Prints the level catalogue as an indented text or as JSON, or passes control to the content
 * check. The command builds a ToolCatalogue, which fills the static dictionaries of
 * LevelCategoryPackMgr; PrintText and PrintJson then walk them from group types through categories
 * and packs to levels. Those dictionaries are the only link between building and printing, so the
 * catalogue object has to outlive the printing. Text output shows names through DisplayName, while
 * JSON carries them as stored.
 */
#include <ostream>

#include "app/shunt-tool/commands/CatalogueCheck.h"
#include "app/shunt-tool/toolkit/JsonText.h"
#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCatalogue.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "board/GlobalDefine.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/LevelData.h"
#include "data/tables/PackData.h"

namespace {

constexpr const char* kHelp =
    "usage: shunt-tool catalogue [--json]\n"
    "       shunt-tool catalogue --check\n"
    "\n"
    "Prints the level catalogue as the game builds it from the tables under the\n"
    "resource root ($SHUNT_RESOURCE_ROOT, else Assets/Resources): group types, their\n"
    "categories (star threshold, level span), their packs and their levels (id, board\n"
    "size, target moves, allowed block types). Names are in the system's language\n"
    "($SHUNT_LANGUAGE sets it). With --json the same tree as one object:\n"
    "{\"groupTypes\":[{\"id\",\"name\",\"categories\":[{\"id\",\"name\",\"threshold\",\n"
    "\"startLevel\",\"endLevel\",\"packs\":[{\"id\",\"name\",\"firstLevel\",\"lastLevel\",\n"
    "\"levels\":[{\"id\",\"rows\",\"cols\",\"boardType\",\"moves\",\"blockTypes\"}]}]}]}]}.\n"
    "A table that does not load, or a catalogue that cannot be built from it, is\n"
    "reported with exit status 2.\n"
    "\n"
    "--check validates the content to ship, the tables of the resource root and the\n"
    "level files of its Levels folder, and prints one line per problem: level ids\n"
    "with gaps, packs of other than 12 levels, broken category spans, thresholds\n"
    "that do not rise or that the stars of the categories open before cannot reach,\n"
    "missing texts, products, level records without a file and files without a\n"
    "record, boards of another size than their record, block types the record does\n"
    "not allow, stored solutions of another length than mUnlockMoveCnt or that do\n"
    "not bring the red block onto the exit. Exit status 1 when it finds any.\n";

// Null while the category has no pack with levels.
const PackData* FirstPackRow(const Category& category) {
  // Callers use the null to tell an empty category from one whose threshold is 0.
  return category.mFirstPack ? category.mFirstPack->mData : nullptr;
}

// How the player gets into the category.
std::string Opening(const Category& category, const PackData& first) {
  // Compared by address, and before the star count, because the category that holds level 1 is
  // open whatever its threshold says.
  if (LevelCategoryPackMgr::GetCategoryContainsLevel(1) == &category) return "open from the start";
  // A threshold of 0 does not mean free here: outside the first category, 0 or less reads as never
  // opened, while 40 gives "40 stars to open".
  if (first.mUnlockStartCount <= 0) return "never opened by stars";
  return std::to_string(first.mUnlockStartCount) + " stars to open";
}

std::string Span(int first, int last) {
  // Span(5, 5) gives "level 5" and Span(1, 12) gives "levels 1-12".
  return first == last ? "level " + std::to_string(first)
                       : "levels " + std::to_string(first) + "-" + std::to_string(last);
}

void PrintText(std::ostream& out) {
  // Categories and packs are counted during the walk, since they sit in lists under their parents.
  // Group types and levels have dictionaries of their own, whose sizes the last line uses.
  size_t categories = 0, packs = 0;
  for (const auto& [groupID, group] : LevelCategoryPackMgr::mGroupTypeDic) {
    out << ToolCatalogue::DisplayName(group->mName) << " (group type " << groupID << ")\n";
    for (const Category* category : group->mCategoryList) {
      ++categories;
      out << "  " << ToolCatalogue::DisplayName(category->mName) << " (category " << category->mCategoryID << "): ";
      const PackData* first = FirstPackRow(*category);
      // Without a first pack there is neither a threshold nor a level span to show, so both are
      // skipped together.
      if (first) {
        out << Span(category->mStartLevelID, category->mEndLevelID) << ", " << Opening(*category, *first) << "\n";
      } else {
        out << "no levels\n";
      }
      for (const auto& pack : category->mPackList) {
        ++packs;
        out << "    " << ToolCatalogue::DisplayName(pack->mName) << " (pack " << pack->mData->mID << "): "
            << (pack->mLevelList.empty() ? "no levels" : Span(pack->mData->mLevelStartID, pack->mData->mLevelEndID))
            << "\n";
        for (const Level& level : pack->mLevelList) {
          const LevelData& row = *level.mData;
          out << "      level " << row.mID << ": " << row.mRow << "x" << row.mCol << ", " << row.mUnlockMoveCnt
              << " moves, " << row.mUseBlockTyps << "\n";
        }
      }
    }
  }
  out << LevelCategoryPackMgr::mGroupTypeDic.size() << " group types, " << categories << " categories, " << packs
      << " packs, " << LevelCategoryPackMgr::mLevelDic.size() << " levels\n";
}

ToolJson LevelJson(const LevelData& row) {
  // The board type is written by name, while the allowed block types are passed on as the record
  // holds them.
  return {{"id", row.mID},
          {"rows", row.mRow},
          {"cols", row.mCol},
          {"boardType", GlobalDefine::Name(row.mBoardType)},
          {"moves", row.mUnlockMoveCnt},
          {"blockTypes", row.mUseBlockTyps}};
}

ToolJson PackJson(const Pack& pack) {
  // Created as an array so that a pack without levels gives [] and not null; the packs, categories
  // and groups below are started the same way.
  ToolJson levels = ToolJson::array();
  for (const Level& level : pack.mLevelList) levels.push_back(LevelJson(*level.mData));
  return {{"id", pack.mData->mID},
          {"name", pack.mName},
          {"firstLevel", pack.mData->mLevelStartID},
          {"lastLevel", pack.mData->mLevelEndID},
          {"levels", std::move(levels)}};
}

ToolJson CategoryJson(const Category& category) {
  const PackData* first = FirstPackRow(category);
  ToolJson packs = ToolJson::array();
  for (const auto& pack : category.mPackList) packs.push_back(PackJson(*pack));
  return {{"id", category.mCategoryID},
          {"name", category.mName},
          {"threshold", first ? ToolJson(first->mUnlockStartCount) : ToolJson()},
          {"startLevel", category.mStartLevelID},
          {"endLevel", category.mEndLevelID},
          {"packs", std::move(packs)}};
}

void PrintJson(std::ostream& out) {
  ToolJson groups = ToolJson::array();
  for (const auto& [groupID, group] : LevelCategoryPackMgr::mGroupTypeDic) {
    ToolJson categories = ToolJson::array();
    // Each level of the tree is completed before it is moved into its parent, so the JSON is built
    // from the inside out.
    for (const auto& category : group->mCategoryList) categories.push_back(CategoryJson(*category));
    groups.push_back({{"id", groupID}, {"name", group->mName}, {"categories", std::move(categories)}});
  }
  out << JsonText({{"groupTypes", std::move(groups)}}) << "\n";
}

}  // namespace

ToolCommand MakeCatalogueCommand() {
  return {"catalogue", "print the level catalogue the game builds from the tables", kHelp,
          [](const std::vector<std::string>& argv, ToolIO& io) {
            ToolArgs args(argv, {}, {"json", "check"});
            // Both mistakes share one message: a parse error prints its own text, and a stray word
            // prints the fixed one.
            if (!args.Ok() || !args.Positionals().empty()) {
              io.err << "shunt-tool catalogue: " << (args.Ok() ? "takes no file names" : args.Error())
                     << " (see --help)\n";
              // The cast is needed because a lambda without a stated return type must return the
              // same type everywhere, and RunCatalogueCheck returns an int.
              return static_cast<int>(kToolBadInput);
            }
            // Before the catalogue is built: a build refuses the very faults
            // the check is there to name.
            if (args.Has("check")) return RunCatalogueCheck(io);
            ToolLogForward log(io.err);
            // An empty store: the structure is the same for every player.
            ToolCatalogue catalogue(std::make_unique<Engine::PrefsStore>(""));
            if (!catalogue.Ok()) {
              // Brings out the log lines that explain the failure before the closing message.
              log.Flush();
              io.err << "shunt-tool catalogue: the catalogue could not be built\n";
              return static_cast<int>(kToolBadInput);
            }
            if (args.Has("json")) {
              PrintJson(io.out);
            } else {
              PrintText(io.out);
            }
            return static_cast<int>(kToolOk);
          }};
}
