/*
 * Keeps the daily puzzle results as preferences, with one key per date for the code, moves and
 * stars, and two shared keys for the streak and the last day solved. RecordWin updates them, and
 * Streak judges the stored count against the day it is asked for.
 */
#include "game/playscreen/DailyRecord.h"

#include "data/preferences/CryptoPrefs.h"
#include "rewards/ads/AdManager.h"

namespace {

std::string Key(const char* prefix, const DailyRecord::Date& date) { return prefix + DailyPuzzle::Text(date); }

constexpr const char* kStreak = "DailyStreak";
constexpr const char* kLastSolved = "DailyLastSolved";

// Days from the last day solved to `date`; nothing when no day was solved.
std::optional<int64_t> DaysSinceLastSolved(const DailyRecord::Date& date) {
  const auto last = DailyPuzzle::Parse(CryptoPrefs::GetString(kLastSolved, ""));
  if (!last) return std::nullopt;
  return DailyPuzzle::DaysSinceEpoch(date) - DailyPuzzle::DaysSinceEpoch(*last);
}

}  // namespace

DailyRecord::Date DailyRecord::Today() {
  const std::tm local = AdManager::LocalNow();
  // std::tm counts years from 1900 and months from 0, so tm_year 125 and tm_mon 0 become January
  // 2025.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DailyRecord::CodeOf(const Date& date) {
  const std::string key = Key("DailyCode_", date);
  std::string code = CryptoPrefs::GetString(key, "");
  if (!code.empty()) return code;
  code = DailyPuzzle::Build(date).mCode;
  // A failed build is not stored, so the next call tries again.
  if (code.empty()) return code;
  CryptoPrefs::SetString(key, code);
  CryptoPrefs::Save();
  return code;
}

int DailyRecord::Moves(const Date& date) { return CryptoPrefs::GetInt(Key("DailyMoves_", date), 0); }

int DailyRecord::Stars(const Date& date) { return CryptoPrefs::GetInt(Key("DailyStars_", date), 0); }

int DailyRecord::Streak(const Date& today) {
  const auto days = DaysSinceLastSolved(today);
  // A missed day does not reset the stored count; it is only reported as 0 here until the next win
  // overwrites it.
  return days && (*days == 0 || *days == 1) ? CryptoPrefs::GetInt(kStreak, 0) : 0;
}

void DailyRecord::RecordWin(const Date& date, int moves, int stars) {
  const int best = Moves(date);
  if (best == 0 || moves < best) CryptoPrefs::SetInt(Key("DailyMoves_", date), moves);
  if (stars > Stars(date)) CryptoPrefs::SetInt(Key("DailyStars_", date), stars);
  const auto days = DaysSinceLastSolved(date);
  // A day already counted, or an older date played late, leaves the streak.
  if (!days || *days >= 1) {
    // With the 10th as the last day solved, a win on the 11th adds one, while a win on the 13th
    // starts again at 1.
    CryptoPrefs::SetInt(kStreak, days && *days == 1 ? CryptoPrefs::GetInt(kStreak, 0) + 1 : 1);
    CryptoPrefs::SetString(kLastSolved, DailyPuzzle::Text(date));
  }
  CryptoPrefs::Save();
}
