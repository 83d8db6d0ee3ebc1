/*
 * Prints a player's saved progress as text or as one JSON object. PrintProgress builds the
 * catalogue from the given preferences store, loads the progress fields into the static
 * GlobalData, and then lets one of two printers read that shared state. Both printers walk the
 * same category table and share the helpers that pick out levels with results and find the highest
 * playable level, so the two forms agree on these.
 */
#include "app/shunt-tool/commands/ProgressReport.h"

#include "app/shunt-tool/toolkit/JsonText.h"
#include "app/shunt-tool/toolkit/ToolCatalogue.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/PackData.h"
#include "services/progress/GlobalData.h"

namespace {

using Mgr = LevelCategoryPackMgr;

// One sign of play is enough: a level with no stars and no best mark still counts when it has a
// stored move count.
bool HasResult(const Level& level) { return level.mStartCount > 0 || level.mIsBest || level.mBestPlayMoves > 0; }

// The levels of the category's span that hold a result, by id.
std::vector<const Level*> LevelsWithResults(const Category& category) {
  // The pointers belong to the level manager, so the list is good only while the catalogue stands.
  std::vector<const Level*> levels;
  // The counter is an int and not a uint16_t, so that a span ending at 65535 would still end
  // instead of wrapping round to 0.
  for (int id = category.mStartLevelID; id <= category.mEndLevelID; ++id) {
    const Level* level = Mgr::GetLevel(static_cast<uint16_t>(id));
    // Ids of the span that have no level are passed over.
    if (level && HasResult(*level)) levels.push_back(level);
  }
  return levels;
}

// The highest id of the category the player may start now, 0 for none.
int PlayableUpTo(const Category& category) {
  // The whole span is looked at, with no stop at the first closed level: if 11, 12 and 14 are
  // available and 13 is not, the answer is 14.
  int highest = 0;
  for (int id = category.mStartLevelID; id <= category.mEndLevelID; ++id) {
    if (Mgr::IsLevelAvailable(static_cast<uint16_t>(id))) highest = id;
  }
  return highest;
}

void PrintText(std::ostream& out) {
  out << "launches " << GlobalData::sOpenGameAppTimes << ", hint items " << GlobalData::sTipItemCount << ", last level "
      << GlobalData::sCurLevel << "\n";
  out << "stars " << Mgr::TotalStars() << " (" << Mgr::ExtraStars() << " granted), best marks " << Mgr::TotalBest()
      << "\n";
  for (const auto& [id, category] : Mgr::mCategoryDic) {
    out << ToolCatalogue::DisplayName(category->mName) << " (category " << id << "): ";
    if (Mgr::IsCategoryLocked(id)) {
      // The star threshold is that of the category's first pack. A category with no pack counts as
      // 0, which prints "not opened by stars"; a threshold of 30 prints "opens at 30 stars".
      const int threshold = category->mFirstPack ? category->mFirstPack->mData->mUnlockStartCount : 0;
      out << "locked, " << (threshold > 0 ? "opens at " + std::to_string(threshold) + " stars" : "not opened by stars")
          << "\n";
      // A locked category gets this one line and no level results. The JSON form differs: it lists
      // the results of locked categories too.
      continue;
    }
    out << "passed level " << GlobalData::GetCurPassedLevelForCategory(id) << ", "
        << Mgr::GetCategoryPassedLevelCount(id) << " of " << Mgr::GetCategoryLevelCount(id)
        << " levels won, playable up to level " << PlayableUpTo(*category) << "\n";
    for (const Level* level : LevelsWithResults(*category)) {
      out << "  level " << level->LevelID() << ": " << level->mStartCount
          << (level->mStartCount == 1 ? " star" : " stars") << (level->mIsBest ? ", best" : "");
      if (level->mBestPlayMoves > 0) out << ", " << level->mBestPlayMoves << " moves";
      out << "\n";
    }
  }
}

void PrintJson(std::ostream& out) {
  ToolJson categories = ToolJson::array();
  for (const auto& [id, category] : Mgr::mCategoryDic) {
    ToolJson levels = ToolJson::array();
    for (const Level* level : LevelsWithResults(*category)) {
      levels.push_back({{"id", level->LevelID()},
                        {"stars", level->mStartCount},
                        {"best", level->mIsBest},
                        {"bestMoves", level->mBestPlayMoves}});
    }
    // The name is the raw one from the table, while the text form shows the display name.
    categories.push_back({{"id", id},
                          {"name", category->mName},
                          {"locked", Mgr::IsCategoryLocked(id)},
                          {"passedLevel", GlobalData::GetCurPassedLevelForCategory(id)},
                          {"playableUpTo", PlayableUpTo(*category)},
                          {"levels", std::move(levels)}});
  }
  const ToolJson json = {{"launches", GlobalData::sOpenGameAppTimes},
                         {"hintItems", GlobalData::sTipItemCount},
                         {"curLevel", GlobalData::sCurLevel},
                         {"stars", Mgr::TotalStars()},
                         {"extraStars", Mgr::ExtraStars()},
                         {"bestMarks", Mgr::TotalBest()},
                         {"categories", std::move(categories)}};
  out << JsonText(json) << "\n";
}

}  // namespace

int PrintProgress(std::unique_ptr<Engine::PrefsStore> store, bool json, ToolIO& io) {
  ToolLogForward log(io.err);
  ToolCatalogue catalogue(std::move(store));
  if (!catalogue.Ok()) {
    // Flushed here so that the logged cause stands before the closing message.
    log.Flush();
    io.err << "shunt-tool prefs: the catalogue could not be built, so the progress cannot be read\n";
    return kToolBadInput;
  }
  // Comes after the catalogue check and before either printer, since both read the GlobalData
  // fields that this call fills.
  GlobalData::LoadProgress();
  if (json) {
    PrintJson(io.out);
  } else {
    PrintText(io.out);
  }
  return kToolOk;
}
