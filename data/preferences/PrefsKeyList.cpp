#include "data/preferences/PrefsKeyList.h"

#include <algorithm>
#include <set>

#include "data/tables/StaticDataMgr.h"

namespace {

constexpr const char* kCategoryPrefix = "CurPassedLevel_";
constexpr const char* kLevelPrefixes[] = {"StartCount_", "IsBest_", "BestPlayMoves_"};

}  // namespace

const std::vector<std::string>& PrefsKeyList::Fixed() {
  static const std::vector<std::string> keys = {
      // progress
      "CurLevel", "TipItemCount", "OpenGameAppTimes",
      // catalogue
      "ExtraStars",
      // daily award
      "LastAward_Year", "LastAward_Month", "LastAward_Day", "LastAwardDayNumber",
      // online-time rewards
      "TotalOnlineTime", "NextRewardCountDownTime",
      // advertising
      "AwardedAdShowCountToday", "LastShowAwardedAdDate", "AdIsOff", "ShowedPrivacy",
      // sound
      "mMusicOn", "mSndEffectOn", "AudioVol", "NotFirstLogin",
      // analytics
      "IsRated"};
  return keys;
}

std::vector<std::string> PrefsKeyList::All(const StaticDataMgr& data) {
  std::vector<std::string> keys = Fixed();
  std::set<uint16_t> categories;
  for (const PackData& pack : data.mPackDataMap) {
    if (categories.insert(pack.mCategoryID).second) keys.push_back(kCategoryPrefix + std::to_string(pack.mCategoryID));
  }
  for (const LevelData& level : data.mLevelDataMap) {
    for (const char* prefix : kLevelPrefixes) keys.push_back(prefix + std::to_string(level.mID));
  }
  return keys;
}

bool PrefsKeyList::IsKnown(std::string_view key) {
  const auto& fixed = Fixed();
  if (std::find(fixed.begin(), fixed.end(), key) != fixed.end()) return true;
  auto idAfter = [&](std::string_view prefix) {
    if (!key.starts_with(prefix) || key.size() == prefix.size()) return false;
    std::string_view id = key.substr(prefix.size());
    return id.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (idAfter(kCategoryPrefix)) return true;
  return std::any_of(std::begin(kLevelPrefixes), std::end(kLevelPrefixes), idAfter);
}
