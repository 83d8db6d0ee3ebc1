#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsPlugin.h"

// The desktop's analytics back-end: every call becomes one JSON line
//   {"method":"Bonus","args":["Tip",10,1.0,1],"time":"2026-12-22T19:42:10.123Z"}
// appended to analytics.jsonl in the player's data folder, where the player
// can read what the game reports (nothing leaves the machine). The setting
// $SHUNT_ANALYTICS=off (or 0) switches it off: the facade then has no plug-in.
// A file that has grown to maxBytes becomes analytics.jsonl.1 (replacing the
// one before) and a new file is begun, so the log never fills the disk.
class AnalyticsLogPlugin : public AnalyticsPlugin {
 public:
  static constexpr const char* kClassName = "AnalyticsLogPlugin";
  static constexpr uintmax_t kDefaultMaxBytes = 4 * 1024 * 1024;

  explicit AnalyticsLogPlugin(std::string path, uintmax_t maxBytes = kDefaultMaxBytes)
      : mPath(std::move(path)), mMaxBytes(maxBytes) {}

  // Whether the log is switched on: the code's choice when it made one,
  // else $SHUNT_ANALYTICS (on unless "off" or "0").
  static bool IsSwitchedOn();
  // nullopt goes back to the environment.
  static void SetSwitchedOn(std::optional<bool> on);
  // <data folder>/analytics.jsonl.
  static std::string DefaultPath();

  // Appends the call's line. A file that cannot be written is logged once;
  // the game goes on without its analytics.
  void CallStatic(const std::string& method, const std::vector<Arg>& args) override;

  // One line without its line break; time in UTC with milliseconds.
  static std::string Line(const std::string& method, const std::vector<Arg>& args,
                          std::chrono::system_clock::time_point time);

  const std::string& Path() const { return mPath; }

 private:
  std::string mPath;
  uintmax_t mMaxBytes;
  bool mFailureLogged = false;
};
