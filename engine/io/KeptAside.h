#pragma once

#include <string>

namespace Engine {

// A damaged file that may still hold something of value is renamed beside
// itself rather than replaced or deleted: path + ".corrupt-<local time>",
// with "-1", "-2"... when a file of that name is already there, so a second
// damaged file in the same second keeps the first.
class KeptAside {
 public:
  static constexpr const char* kMarker = ".corrupt-";

  // A name beside `path` that no file has yet.
  static std::string FreeName(const std::string& path);
  // Renames `path` to a free name and answers it; empty, with the reason in
  // *error, when the rename failed.
  static std::string Move(const std::string& path, std::string* error);
  // Whether `name` is a file kept aside by Move.
  static bool IsKeptAside(const std::string& name);
};

}  // namespace Engine
