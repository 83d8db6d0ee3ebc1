/*
 * Builds the list of logical preference keys and answers questions about single keys and values.
 * Fixed keys come from one list, per-item keys from a prefix and a decimal id, and the same
 * prefixes serve All, which writes keys out from the tables, and IsKnown, which recognises them.
 * KindOf relies on IsKnown before it picks a kind, and ValueProblem tests a text against that
 * kind.
 */
#include "data/preferences/PrefsKeyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "data/preferences/PrefsKeys.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/NumberText.h"

namespace {

constexpr const char* kCategoryPrefix = PrefsKeys::kCurPassedLevelPrefix;
// Shared by All and IsKnown, so a prefix added here is both listed and recognised. KindOf gives
// its keys Int unless it tests for the prefix itself.
constexpr const char* kLevelPrefixes[] = {PrefsKeys::kStartCountPrefix, PrefsKeys::kIsBestPrefix,
                                          PrefsKeys::kBestPlayMovesPrefix};

// Needs at least one digit after the prefix and nothing but digits: "StartCount_12" passes,
// "StartCount_" and "StartCount_-1" do not. The size of the number is not checked.
bool IdAfter(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix) || key.size() == prefix.size()) return false;
  return key.substr(prefix.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

// Read as CryptoPrefs reads it back.
template <typename Number>
bool ReadsAs(std::string_view text) {
  Number value{};
  if constexpr (std::is_floating_point_v<Number>) {
    return Engine::NumberText::Parse(text, &value) && std::isfinite(value);
  } else {
    // from_chars stops at the first character that does not fit, so the end must be compared too:
    // "12abc" parses as 12 but leaves three characters. Empty text and numbers out of range come
    // back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
  }
}

template <typename Number>
std::string WholeNumberRange() {
  return "a whole number from " + std::to_string(std::numeric_limits<Number>::min()) + " to " +
         std::to_string(std::numeric_limits<Number>::max());
}

}  // namespace

const std::vector<std::string>& PrefsKeyList::Fixed() {
  // Built once, on the first call, so the returned reference stays valid. A key added here counts
  // as Int until KindOf names it otherwise.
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
    // Packs can share a category, and insert reports true only for its first appearance:
    // categories 1, 1, 2 give two keys, not three.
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
  // The tables are not consulted, so a key whose id has no row is still known.
  if (IdAfter(key, kCategoryPrefix)) return true;
  return std::any_of(std::begin(kLevelPrefixes), std::end(kLevelPrefixes),
                     [&](const char* prefix) { return IdAfter(key, prefix); });
}

std::optional<PrefsKeyList::EValueKind> PrefsKeyList::KindOf(std::string_view key) {
  if (!IsKnown(key)) return std::nullopt;
  using K = EValueKind;
  if (IdAfter(key, PrefsKeys::kIsBestPrefix)) return K::Bool;
  if (key == PrefsKeys::kLastShowAwardedAdDate) return K::Long;
  if (key == PrefsKeys::kTotalOnlineTime) return K::Double;
  if (key == PrefsKeys::kNextRewardCountDownTime || key == PrefsKeys::kAudioVol) return K::Float;
  for (const char* flag : {PrefsKeys::kAdIsOff, PrefsKeys::kShowedPrivacy, PrefsKeys::kNotFirstLogin,
                           PrefsKeys::kIsRated}) {
    if (key == flag) return K::Bool;
  }
  // The rest are whole numbers, the music and sound effect switches among them, so those two
  // accept more than 1 and 0.
  return K::Int;
}

std::string PrefsKeyList::ValueProblem(EValueKind kind, std::string_view value) {
  switch (kind) {
    case EValueKind::Int: return ReadsAs<int>(value) ? "" : WholeNumberRange<int>();
    case EValueKind::Long: return ReadsAs<int64_t>(value) ? "" : WholeNumberRange<int64_t>();
    case EValueKind::Float: return ReadsAs<float>(value) ? "" : "a finite number";
    case EValueKind::Double: return ReadsAs<double>(value) ? "" : "a finite number";
    // Compared as text, so "01" is refused although it equals 1.
    case EValueKind::Bool: return value == "1" || value == "0" ? "" : "1 or 0";
  }
  return "";
}
