/*
 * Names the temporary files of atomic saves and deletes those whose writing process is gone.
 * NameFor puts the process id and a counter into the name, and WriterOf reads the id back; both
 * removals share one folder scan and differ only in how they find the path a name belongs to.
 * Errors while scanning or removing are not reported; only files actually removed are counted.
 */
#include "engine/io/AtomicFileTemps.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace Engine {

namespace {

bool AllDigits(const std::string& text) {
  // Eighteen digits fit a 64-bit long, so with that size std::stol in WriterOf cannot overflow and
  // throw.
  if (text.empty() || text.size() > 18) return false;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Signal 0 delivers nothing and only checks that the process exists.
bool IsRunning(long pid) {
  // EPERM: it runs, under another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::string AtomicFileTemps::NameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

// For path "out/a.dat" and name "a.dat.tmp812_3" the prefix is "a.dat.tmp", the rest "812_3" and
// the answer 812.
long AtomicFileTemps::WriterOf(const std::string& path, const std::string& name) {
  const std::string prefix = std::filesystem::path(path).filename().string() + ".tmp";
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string rest = name.substr(prefix.size());
  const size_t underscore = rest.find('_');
  if (underscore == std::string::npos) return 0;
  const std::string pid = rest.substr(0, underscore);
  if (!AllDigits(pid) || !AllDigits(rest.substr(underscore + 1))) return 0;
  const long value = std::stol(pid);
  return value > 0 ? value : 0;
}

namespace {

// Removes the files of `folder` whose writer, as `writerOf` reads it from the
// name, no longer runs.
int RemoveDeadWriters(const std::filesystem::path& folder, const std::function<long(const std::string&)>& writerOf) {
  namespace fs = std::filesystem;
  // Collected first, because removing files while a directory_iterator runs leaves it unspecified
  // whether it still sees them.
  std::vector<fs::path> leftovers;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const long pid = writerOf(it->path().filename().string());
    if (pid == 0 || pid == ::getpid() || IsRunning(pid)) continue;
    leftovers.push_back(it->path());
  }
  int removed = 0;
  for (const fs::path& leftover : leftovers) {
    std::error_code removing;
    // Only plain files: a folder of that name is nobody's temporary file.
    if (fs::is_regular_file(fs::symlink_status(leftover, removing)) && fs::remove(leftover, removing)) ++removed;
  }
  return removed;
}

}  // namespace

int AtomicFileTemps::RemoveLeftovers(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  return RemoveDeadWriters(folder, [&](const std::string& name) { return WriterOf(path, name); });
}

int AtomicFileTemps::RemoveLeftoversIn(const std::string& folder) {
  return RemoveDeadWriters(folder, [](const std::string& name) {
    // The last ".tmp" counts, since the path may hold one itself: "a.tmp.tmp12_0" belongs to
    // "a.tmp".
    const size_t tmp = name.rfind(".tmp");
    return tmp == std::string::npos || tmp == 0 ? 0 : WriterOf(name.substr(0, tmp), name);
  });
}

}  // namespace Engine
