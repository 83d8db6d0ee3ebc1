#pragma once

#include <filesystem>

#include "tests/support/TempFolder.h"

// A fresh temporary folder made the working directory for the life of the
// object; the old working directory comes back afterwards. For code that
// works on paths relative to the working directory, as the level tools do.
class WorkingFolder : public TempFolder {
 public:
  WorkingFolder() : mOld(std::filesystem::current_path()) { std::filesystem::current_path(Path()); }
  ~WorkingFolder() { std::filesystem::current_path(mOld); }

 private:
  std::filesystem::path mOld;
};
