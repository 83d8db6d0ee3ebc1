/*
 * Checks the catalogue's tables and returns each problem found as a line of text; an empty list
 * means nothing was found. Check runs the table checks here and then the text, level file and
 * solution checkers, joining their lines in that order. No check stops at the first problem or
 * relies on an earlier one having passed, so the ones here must cope with broken records such as
 * reversed ranges. Packs and thresholds are also judged by category, through a CatalogueOutline
 * built from the same tables.
 */
#include "authoring/checks/CatalogueChecker.h"

#include <algorithm>
#include <map>

#include "board/BoardData.h"
#include "authoring/checks/CatalogueOutline.h"
#include "authoring/checks/CatalogueTextChecker.h"
#include "authoring/checks/LevelFileChecker.h"
#include "authoring/checks/LevelIdRuns.h"
#include "authoring/checks/ShortestSolutionChecker.h"
#include "data/tables/StaticDataMgr.h"

namespace {

constexpr int kLevelsPerPack = 12;  // the pack page is a grid of 3 by 4
// Bounds the stars a player can have collected when a category's threshold is tested.
constexpr int kMaxStarsPerLevel = 3;

std::string Id(int id) { return std::to_string(id); }

// Takes the lines by value and moves them on, so a checker's returned list is joined without
// copying its strings.
void Append(std::vector<std::string>& to, std::vector<std::string> lines) {
  to.insert(to.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

}  // namespace

std::vector<std::string> CatalogueChecker::Check(const StaticDataMgr& tables, const std::string& levelFolder) {
  std::vector<std::string> problems = CheckLevelTable(tables);
  Append(problems, CheckPacks(tables));
  Append(problems, CheckThresholds(tables));
  Append(problems, CheckProducts(tables));
  Append(problems, CatalogueTextChecker::Check(tables));
  Append(problems, LevelFileChecker::Check(tables, levelFolder));
  Append(problems, ShortestSolutionChecker::Check(tables, levelFolder));
  return problems;
}

// Looks at each level record by itself, then at the ids together for gaps.
std::vector<std::string> CatalogueChecker::CheckLevelTable(const StaticDataMgr& tables) {
  std::vector<std::string> problems;
  int lastID = 0;
  for (const LevelData& level : tables.mLevelDataMap) {
    const std::string name = "level " + Id(level.mID);
    lastID = std::max<int>(lastID, level.mID);
    if (level.mID == 0) problems.push_back("level 0: level ids start at 1");
    // The builder makes square boards of mRow cells.
    if (level.mRow != level.mCol || level.mRow < 5 || level.mRow > 8) {
      problems.push_back(name + ": a " + Id(level.mRow) + "x" + Id(level.mCol) +
                         " board; levels are square boards of 5 to 8 cells");
    } else if (static_cast<int>(level.mBoardType) != level.mRow - 5) {
      // Board types count up from the 5-cell board: 5 rows go with value 0 and 8 rows with value
      // 3. This is tested only once the size is known to be valid, so a bad size gives one
      // message, not two.
      problems.push_back(name + ": mBoardType " + GlobalDefine::Name(level.mBoardType) + " is not a " + Id(level.mRow) +
                         "x" + Id(level.mCol) + " board");
    }
    if (level.mUnlockMoveCnt < 1)
      problems.push_back(name + ": mUnlockMoveCnt " + Id(level.mUnlockMoveCnt) + " is no target");
    if (DataOfBoard::BoardData::GetCanUseBlockTypeStringFromLevelData(level.mUseBlockTyps).empty()) {
      problems.push_back(name + ": mUseBlockTyps \"" + level.mUseBlockTyps + "\" allows no block type");
    }
  }
  std::vector<int> missing;
  // Looks for gaps below the highest id only: with records 1, 2 and 5 it finds 3 and 4. An empty
  // table leaves lastID at 0 and reports nothing.
  for (int id = 1; id < lastID; ++id) {
    if (!tables.mLevelDataMap.Contains(static_cast<uint16_t>(id))) missing.push_back(id);
  }
  for (const std::string& run : LevelIdRuns::Describe(missing)) {
    problems.push_back(run + ": no level record; level ids run from 1 without gaps");
  }
  return problems;
}

// Goes from packs to levels, then from levels to packs, then over the categories' spans, and last
// to the place of level 1. The map filled in the first pass serves the later ones.
std::vector<std::string> CatalogueChecker::CheckPacks(const StaticDataMgr& tables) {
  std::vector<std::string> problems;
  std::map<int, const PackData*> packOfLevel;
  for (const PackData& pack : tables.mPackDataMap) {
    const std::string name = "pack " + Id(pack.mID);
    // Both ends belong to the pack, so 13-24 holds 12 levels. A reversed range counts as 0, and
    // the loop over its ids below does not run.
    const int count = pack.mLevelEndID >= pack.mLevelStartID ? pack.mLevelEndID - pack.mLevelStartID + 1 : 0;
    if (count != kLevelsPerPack) {
      problems.push_back(name + ": " + Id(count) + " levels (" + Id(pack.mLevelStartID) + "-" + Id(pack.mLevelEndID) +
                         "); a pack holds " + Id(kLevelsPerPack));
    }
    std::vector<int> withoutRecord;
    for (int id = pack.mLevelStartID; id <= pack.mLevelEndID; ++id) {
      if (!tables.mLevelDataMap.Contains(static_cast<uint16_t>(id))) withoutRecord.push_back(id);
      // The first pack to claim a level stays its owner, so each later claim is reported against
      // that one.
      auto [owner, added] = packOfLevel.emplace(id, &pack);
      if (!added) problems.push_back("level " + Id(id) + ": in pack " + Id(owner->second->mID) + " and in " + name);
    }
    for (const std::string& run : LevelIdRuns::Describe(withoutRecord))
      problems.push_back(name + ": " + run + " without a level record");
  }
  std::vector<int> packless;
  for (const LevelData& level : tables.mLevelDataMap) {
    if (!packOfLevel.count(level.mID)) packless.push_back(level.mID);
  }
  // The ids come in table order; sorting puts neighbours together so that they can be described as
  // runs.
  std::sort(packless.begin(), packless.end());
  for (const std::string& run : LevelIdRuns::Describe(packless)) problems.push_back(run + ": in no pack");

  const CatalogueOutline outline(tables);
  for (const CatalogueOutline::CategoryOutline& category : outline.mCategories) {
    // The starting values are reversed on purpose: if all the category's packs have reversed
    // ranges, first stays above last and the loop below does nothing.
    int first = 0xFFFF, last = 0;
    for (const PackData* pack : category.mPacks) {
      if (pack->mLevelEndID < pack->mLevelStartID) continue;
      first = std::min<int>(first, pack->mLevelStartID);
      last = std::max<int>(last, pack->mLevelEndID);
    }
    std::vector<int> foreign;
    // A category's levels should follow each other without a foreign one between. With packs 1-12
    // and 25-36 the span is 1-36, and 13-24 are reported if they belong to another category or to
    // no pack.
    for (int id = first; id <= last; ++id) {
      auto owner = packOfLevel.find(id);
      if (owner == packOfLevel.end() || owner->second->mCategoryID != category.mCategoryID) foreign.push_back(id);
    }
    for (const std::string& run : LevelIdRuns::Describe(foreign)) {
      problems.push_back("category " + Id(category.mCategoryID) + ": span " + Id(first) + "-" + Id(last) +
                         " is broken by " + run + " (in no pack of it)");
    }
  }

  // Points into the outline, and the test below compares addresses, so both sides must come from
  // this same outline.
  const CatalogueOutline::CategoryOutline* opening = outline.CategoryOfLevel(1);
  if (!opening) {
    problems.push_back("level 1: in no category; it opens the game");
  } else {
    auto group = std::find_if(outline.mGroupTypes.begin(), outline.mGroupTypes.end(),
                              [](const CatalogueOutline::GroupTypeOutline& g) { return g.mGroupTypeID == 1; });
    // A group type lists its categories as indexes into the outline's categories; the first of
    // them must be the one that holds level 1.
    if (group == outline.mGroupTypes.end() || &outline.mCategories[group->mCategories.front()] != opening) {
      problems.push_back("level 1: in category " + Id(opening->mCategoryID) +
                         ", not in the first category of group type 1");
    }
  }
  return problems;
}

// Tests whether each category's star threshold can be reached and whether thresholds rise in the
// outline's order. A category's threshold is the one on its first pack; those on its other packs
// are not looked at.
std::vector<std::string> CatalogueChecker::CheckThresholds(const StaticDataMgr& tables) {
  std::vector<std::string> problems;
  const CatalogueOutline outline(tables);
  const CatalogueOutline::CategoryOutline* opening = outline.CategoryOfLevel(1);
  const CatalogueOutline::CategoryOutline* before = nullptr;
  for (const CatalogueOutline::CategoryOutline& category : outline.mCategories) {
    const std::string name = "category " + Id(category.mCategoryID);
    const int threshold = category.mFirstPack->mUnlockStartCount;
    // The category of level 1 is open from the start, so it must have threshold 0 and skips the
    // tests below. If level 1 is in no category, none is exempt.
    if (&category == opening) {
      if (threshold != 0)
        problems.push_back(name + ": holds level 1 and is always open; its threshold " + Id(threshold) +
                           " should be 0");
      before = &category;
      continue;
    }
    if (threshold <= 0) {
      problems.push_back(name + ": threshold " + Id(threshold) + " never opens it; stars open a category at 1 or more");
    } else {
      // Stars can only come from the categories open before this one: the
      // first, and those that open at a lower threshold.
      int openLevels = 0;
      for (const CatalogueOutline::CategoryOutline& other : outline.mCategories) {
        const int otherThreshold = other.mFirstPack->mUnlockStartCount;
        // A category with an equal threshold does not count, as it opens no earlier than this one,
        // and neither does one whose own threshold never opens it.
        if (&other == opening || (otherThreshold > 0 && otherThreshold < threshold)) openLevels += other.mLevelCount;
      }
      // For example, if 24 levels are open before this category, they give at most 72 stars: a
      // threshold of 72 passes and 73 is reported.
      if (threshold > kMaxStarsPerLevel * openLevels) {
        problems.push_back(name + ": threshold " + Id(threshold) + " is out of reach; the " + Id(openLevels) +
                           " levels open before it give at most " + Id(kMaxStarsPerLevel * openLevels) + " stars");
      }
    }
    // The comparison is with the category just before, whether or not that one passed its own
    // tests. It is skipped after the opening category, because its proper threshold is 0 and the
    // test for 1 or more already covers that.
    if (before && before != opening && threshold <= before->mFirstPack->mUnlockStartCount) {
      problems.push_back(name + ": threshold " + Id(threshold) + " does not rise above category " +
                         Id(before->mCategoryID) + "'s " + Id(before->mFirstPack->mUnlockStartCount));
    }
    before = &category;
  }
  return problems;
}

// Each store is checked as a shop of its own: it needs at least one product that sells items and
// one that removes ads.
std::vector<std::string> CatalogueChecker::CheckProducts(const StaticDataMgr& tables) {
  std::vector<std::string> problems;
  for (auto [channel, channelName] :
       {std::pair{IAPData::EChannel::AppStore, "AppStore"}, std::pair{IAPData::EChannel::GooglePlay, "GooglePlay"}}) {
    // Made anew for each channel, so the same reference name may appear once on each store but not
    // twice on one.
    std::map<std::string, uint16_t> byRefName;
    bool sellsItems = false, removesAds = false;
    for (const IAPData& product : tables.mIAPDataMap) {
      if (product.mChanel != channel) continue;
      const std::string name = "product " + Id(product.mID);
      auto [earlier, added] = byRefName.emplace(product.mRefName, product.mID);
      if (!added) {
        problems.push_back(name + ": reference name " + product.mRefName + " is product " + Id(earlier->second) +
                           "'s on " + channelName);
      }
      if (product.mIAPID.empty()) problems.push_back(name + ": no store id (mIAPID)");
      if (product.mIAPFunction == IAPData::EIAPFunction::BuyItem) {
        if (product.mParamCount < 1) problems.push_back(name + ": sells " + Id(product.mParamCount) + " items");
        // Set even when the item count is bad, so that such a product is not also reported as
        // missing.
        sellsItems = true;
      } else if (product.mIAPFunction == IAPData::EIAPFunction::RemoveAd) {
        removesAds = true;
      }
    }
    if (!sellsItems) problems.push_back(std::string(channelName) + ": no hint item product (BuyItem)");
    if (!removesAds) problems.push_back(std::string(channelName) + ": no remove-ads product (RemoveAd)");
  }
  // Products on any other channel are passed over by both rounds above, so they are reported here.
  for (const IAPData& product : tables.mIAPDataMap) {
    if (product.mChanel != IAPData::EChannel::AppStore && product.mChanel != IAPData::EChannel::GooglePlay) {
      problems.push_back("product " + Id(product.mID) + ": channel " + Id(static_cast<int>(product.mChanel)) +
                         " is neither AppStore (0) nor GooglePlay (1)");
    }
  }
  return problems;
}
