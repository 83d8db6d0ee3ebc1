#include "data/preferences/PrefsKeyList.h"

#include <algorithm>
#include <set>

#include "data/preferences/PrefsKeys.h"
#include "data/tables/StaticDataMgr.h"

namespace {

constexpr const char* kCategoryPrefix = PrefsKeys::kCurPassedLevelPrefix;
constexpr const char* kLevelPrefixes[] = {PrefsKeys::kStartCountPrefix, PrefsKeys::kIsBestPrefix,
                                          PrefsKeys::kBestPlayMovesPrefix};

}  // namespace

const std::vector<std::string>& PrefsKeyList::Fixed() {
  static const std::vector<std::string> keys = {
      // progress
      PrefsKeys::kCurLevel, PrefsKeys::kTipItemCount, PrefsKeys::kOpenGameAppTimes,
      // catalogue
      PrefsKeys::kExtraStars,
      // daily award
      PrefsKeys::kLastAwardYear, PrefsKeys::kLastAwardMonth, PrefsKeys::kLastAwardDay, PrefsKeys::kLastAwardDayNumber,
      // online-time rewards
      PrefsKeys::kTotalOnlineTime, PrefsKeys::kNextRewardCountDownTime,
      // advertising
      PrefsKeys::kAwardedAdShowCountToday, PrefsKeys::kLastShowAwardedAdDate, PrefsKeys::kAdIsOff, PrefsKeys::kShowedPrivacy,
      // sound
      PrefsKeys::kMusicOn, PrefsKeys::kSndEffectOn, PrefsKeys::kAudioVol, PrefsKeys::kNotFirstLogin,
      // analytics
      PrefsKeys::kIsRated};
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
