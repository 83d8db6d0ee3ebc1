/*
 * Answers questions about the machine by trying sources in order and returning the first usable
 * one: the override set by the program, then environment variables, then a computed default. The
 * overrides sit in one process-wide object behind a mutex, while the environment and the file
 * system are consulted afresh on each call. Nothing is cached, so a changed variable or override
 * shows at the next call.
 */
#include "engine/io/HostEnvironment.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Engine {

namespace {

struct Overrides {
  // Guards the three strings below, which are reached only through Get and Set.
  std::mutex lock;
  std::string dataFolder;
  std::string resourceRoot;
  std::string language;
};

// Built on first use, which C++ makes thread-safe, so it also works during static initialisation
// elsewhere.
Overrides& TheOverrides() {
  static Overrides overrides;
  return overrides;
}

// The member pointer picks the string. The copy is made while the lock is held, so a later Set
// cannot disturb the caller's value.
std::string Get(std::string Overrides::*field) {
  Overrides& o = TheOverrides();
  std::lock_guard guard(o.lock);
  return o.*field;
}

void Set(std::string Overrides::*field, std::string value) {
  Overrides& o = TheOverrides();
  std::lock_guard guard(o.lock);
  o.*field = std::move(value);
}

// An unset variable and an empty one look the same to the callers, and both fall through to the
// next source.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Without HOME the user's entry in the password database is asked, and the working directory is
// the last resort.
std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// An unreadable link gives an empty path, which makes ResourceRoot skip both places relative to
// the program.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::string HostEnvironment::DataFolder() {
  if (std::string set = Get(&Overrides::dataFolder); !set.empty()) return set;
  if (std::string env = Env("SHUNT_DATA_DIR"); !env.empty()) return env;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg[0] == '/') return xdg + "/shunt";
  return HomeFolder() + "/.local/share/shunt";
}

void HostEnvironment::SetDataFolder(std::string folder) { Set(&Overrides::dataFolder, std::move(folder)); }

std::string HostEnvironment::ResourceRoot() {
  if (std::string set = Get(&Overrides::resourceRoot); !set.empty()) return set;
  if (std::string env = Env("SHUNT_RESOURCE_ROOT"); !env.empty()) return env;
  const std::filesystem::path relative = std::filesystem::path("Assets") / "Resources";
  std::error_code ec;
  if (std::filesystem::path program = ProgramFolder(); !program.empty()) {
    if (std::filesystem::is_directory(program / relative, ec)) return (program / relative).string();
    // An installed game: <prefix>/bin/shunt beside <prefix>/share/games/shunt,
    // where Debian keeps the static data of games.
    const std::filesystem::path installed = program.parent_path() / "share" / "games" / "shunt" / relative;
    // Normalising removes dot segments from the text of the path without touching the disk.
    if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal().string();
  }
  return relative.string();
}

void HostEnvironment::SetResourceRoot(std::string folder) { Set(&Overrides::resourceRoot, std::move(folder)); }

std::string HostEnvironment::ResourcePath(std::string_view name, std::string_view extension) {
  std::string relative(name);
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  // The extension is joined as plain text, so it must bring its own dot.
  return (std::filesystem::path(ResourceRoot()) / (relative + std::string(extension))).string();
}

std::string HostEnvironment::SystemLanguage() {
  if (std::string set = Get(&Overrides::language); !set.empty()) return set;
  if (std::string env = Env("SHUNT_LANGUAGE"); !env.empty()) return env;
  // LANGUAGE is a priority list ("fr:zh_TW"); its first entry is the choice.
  if (std::string list = Env("LANGUAGE"); !list.empty()) {
    // With no colon, find gives npos and substr takes the whole list. A list starting with a colon
    // has an empty first entry and falls through to the variables below.
    std::string first = list.substr(0, list.find(':'));
    if (!first.empty()) return first;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string value = Env(name); !value.empty()) return value;
  }
  return "";
}

void HostEnvironment::SetSystemLanguage(std::string locale) { Set(&Overrides::language, std::move(locale)); }

std::string HostEnvironment::HostName() {
  // Zero-filled with one byte held back from the call, so the name is terminated even if it was
  // cut to fit.
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace Engine
