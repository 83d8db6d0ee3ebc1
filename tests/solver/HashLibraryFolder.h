#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "solver/search/BoardHashLibrary.h"
#include "tests/support/TempFolder.h"

// Runs a test inside a fresh working directory, where the hash library
// keeps its folder, with a fixed device name; the library is unloaded and
// the old working directory restored afterwards.
class HashLibraryFolder {
 public:
  HashLibraryFolder() : mOldWorkingDir(std::filesystem::current_path()) {
    std::filesystem::current_path(mDir.Path());
    BoardHashLibrary::SetDeviceName("test");
  }
  ~HashLibraryFolder() {
    BoardHashLibrary::WaitForPendingSaves();
    BoardHashLibrary::Unload();
    BoardHashLibrary::SetDeviceName("");
    std::filesystem::current_path(mOldWorkingDir);
  }
  HashLibraryFolder(const HashLibraryFolder&) = delete;
  HashLibraryFolder& operator=(const HashLibraryFolder&) = delete;

  static std::string LibraryPath(const std::string& name) {
    return std::string(BoardHashLibrary::kFolder) + "/" + name;
  }

  // A library file as the format lays it out: N, then N pairs; `count`
  // overrides N and `stray` bytes follow the pairs.
  void WriteLibrary(const std::string& name, const std::vector<std::pair<int32_t, int16_t>>& entries,
                    int32_t count = -1, size_t stray = 0) const {
    std::string bytes;
    auto put = [&](uint32_t value, int size) {
      for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    put(static_cast<uint32_t>(count < 0 ? static_cast<int32_t>(entries.size()) : count), 4);
    for (const auto& [hash, value] : entries) {
      put(static_cast<uint32_t>(hash), 4);
      put(static_cast<uint16_t>(value), 2);
    }
    bytes.append(stray, '\x7f');
    mDir.Write(LibraryPath(name), bytes);
  }

  const TempFolder& Dir() const { return mDir; }

 private:
  TempFolder mDir;
  std::filesystem::path mOldWorkingDir;
};
