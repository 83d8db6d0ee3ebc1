/*
 * Picks a time-stamped name beside a file and renames the file to it, reporting failure through a
 * string instead of an exception.
 */
#include "engine/io/KeptAside.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace Engine {

std::string KeptAside::FreeName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + kMarker + stamp;
  std::string name = base;
  std::error_code ec;
  // If the base and base-1 both exist, the loop ends at base-2. A failed existence check counts as
  // free and ends it too.
  for (int n = 1; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::string KeptAside::Move(const std::string& path, std::string* error) {
  std::string aside = FreeName(path);
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (!ec) return aside;
  if (error) *error = ec.message();
  return "";
}

bool KeptAside::IsKeptAside(const std::string& name) { return name.find(kMarker) != std::string::npos; }

}  // namespace Engine
