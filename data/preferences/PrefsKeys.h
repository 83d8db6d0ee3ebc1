#pragma once

// The logical keys of the preferences, each written once: their owners store
// under these names and the tools list them (PrefsKeyList). A per-item key is
// its prefix followed by the decimal id ("StartCount_12").
struct PrefsKeys {
  // progress store
  static constexpr const char* kCurLevel = "CurLevel";
  static constexpr const char* kTipItemCount = "TipItemCount";
  static constexpr const char* kOpenGameAppTimes = "OpenGameAppTimes";
  static constexpr const char* kCurPassedLevelPrefix = "CurPassedLevel_";  // + category id
  // catalogue
  static constexpr const char* kStartCountPrefix = "StartCount_";        // + level id
  static constexpr const char* kIsBestPrefix = "IsBest_";                // + level id
  static constexpr const char* kBestPlayMovesPrefix = "BestPlayMoves_";  // + level id
  static constexpr const char* kExtraStars = "ExtraStars";
  // daily award
  static constexpr const char* kLastAwardYear = "LastAward_Year";
  static constexpr const char* kLastAwardMonth = "LastAward_Month";
  static constexpr const char* kLastAwardDay = "LastAward_Day";
  static constexpr const char* kLastAwardDayNumber = "LastAwardDayNumber";
  // online-time rewards
  static constexpr const char* kTotalOnlineTime = "TotalOnlineTime";
  static constexpr const char* kNextRewardCountDownTime = "NextRewardCountDownTime";
  // advertising
  static constexpr const char* kAwardedAdShowCountToday = "AwardedAdShowCountToday";
  static constexpr const char* kLastShowAwardedAdDate = "LastShowAwardedAdDate";
  static constexpr const char* kAdIsOff = "AdIsOff";
  static constexpr const char* kShowedPrivacy = "ShowedPrivacy";
  // sound
  static constexpr const char* kMusicOn = "mMusicOn";
  static constexpr const char* kSndEffectOn = "mSndEffectOn";
  static constexpr const char* kAudioVol = "AudioVol";
  static constexpr const char* kNotFirstLogin = "NotFirstLogin";
  // analytics
  static constexpr const char* kIsRated = "IsRated";
};
