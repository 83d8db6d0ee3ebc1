/*
 * Writes analytics calls to a file, one JSON line each. CallStatic first moves a full file aside,
 * then has Line format the call and AppendLine write it. The file is opened and closed for every
 * call, so no handle is held between calls and a renamed file is simply begun anew. The on/off
 * switch is not consulted here while writing; it only answers whoever decides about creating the
 * plug-in.
 */
#include "services/analytics/AnalyticsLogPlugin.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/platform/Platform.h"
#include "engine/log/Log.h"

namespace {

// A static inside a function is built on first use, so the choice can be set or read even while
// other globals are being initialised.
std::optional<bool>& SwitchChoice() {
  static std::optional<bool> choice;
  return choice;
}

std::string UtcText(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // strftime knows no fraction of a second, so the time is split: 1700000000123 ms gives
  // 1700000000 s for the date and ".123Z" for the end.
  const auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis % 1000));
  return std::string(text, length) + fraction;
}

// Writes the whole line with one append, so lines of two processes sharing
// the file never interleave.
bool AppendLine(const std::string& path, const std::string& line, std::string* error) {
  std::error_code ec;
  // The result is ignored on purpose: if the folder is still missing, the open below fails and
  // supplies the reason.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // O_APPEND makes each write land at the file's current end, even when another process has added
  // lines since the open.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  const std::string text = line + "\n";
  const ssize_t written = ::write(fd, text.data(), text.size());
  // A short write sets no errno, hence a text of its own.
  if (written != static_cast<ssize_t>(text.size())) *error = written < 0 ? std::strerror(errno) : "short write";
  ::close(fd);
  return written == static_cast<ssize_t>(text.size());
}

}  // namespace

bool AnalyticsLogPlugin::IsSwitchedOn() {
  // A choice of false counts as a choice too and beats the environment.
  if (SwitchChoice()) return *SwitchChoice();
  const char* value = std::getenv("SHUNT_ANALYTICS");
  if (!value) return true;
  const std::string setting = value;
  // Only these exact spellings switch it off; "OFF" or an empty value leaves it on.
  return setting != "off" && setting != "0";
}

void AnalyticsLogPlugin::SetSwitchedOn(std::optional<bool> on) { SwitchChoice() = on; }

std::string AnalyticsLogPlugin::DefaultPath() {
  return (std::filesystem::path(Engine::Platform::Current()->DataFolder()) / "analytics.jsonl").string();
}

std::string AnalyticsLogPlugin::Line(const std::string& method, const std::vector<Arg>& args,
                                     std::chrono::system_clock::time_point time) {
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  // Each value keeps its own type, so an int 1 is written as 1 and a double 1.0 as 1.0.
  for (const Arg& arg : args) std::visit([&](const auto& value) { values.push_back(value); }, arg);
  // ordered_json keeps the keys in this order, where the plain json type would sort them.
  nlohmann::ordered_json line = {{"method", method}, {"args", std::move(values)}, {"time", UtcText(time)}};
  // Texts that are not UTF-8 are written with replacement characters rather
  // than failing the call.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLogPlugin::CallStatic(const std::string& method, const std::vector<Arg>& args) {
  std::error_code ec;
  // For a missing file file_size returns the largest possible value and sets ec, so the size test
  // alone would pass; !ec prevents the rename. As the test precedes the write, a file can exceed
  // the limit by its last line.
  if (std::filesystem::file_size(mPath, ec) >= mMaxBytes && !ec) {
    std::filesystem::rename(mPath, mPath + ".1", ec);
  }
  std::string error;
  // The append stands first in the condition, so it is still tried after a failure has been
  // logged.
  if (AppendLine(mPath, Line(method, args, std::chrono::system_clock::now()), &error) || mFailureLogged) return;
  mFailureLogged = true;
  Engine::Log::Error("AnalyticsLogPlugin: cannot write " + mPath + ": " + error);
}
