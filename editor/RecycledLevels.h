#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "board/BoardData.h"

// The folder where level files that no longer suit their level record wait
// to be reused: "RecycledLevels" under the working directory, sorted into
// <columns>/<used block types>/<moves of the stored solution>/, each file a
// level file named "level_" and a number made from the date and time.
class RecycledLevels {
 public:
  static std::filesystem::path Root();
  static std::filesystem::path FolderFor(int cols, const std::string& typeString, int moves);
  static std::filesystem::path FolderOf(const DataOfBoard::BoardData& board);

  // A name for a new file in the folder that no file there has yet.
  static std::filesystem::path UniqueFileIn(const std::filesystem::path& folder);
  // The first file of the folder by name, if it holds any.
  static std::optional<std::filesystem::path> FirstFileIn(const std::filesystem::path& folder);

  // Copies `from` to `to` through a temporary file, so an interrupted copy
  // never leaves half a level, then deletes `from`; false, with the failure
  // logged as an error and `from` kept, when the copy failed.
  static bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
};
