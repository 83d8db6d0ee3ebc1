#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Makes the level sheet state what the level files hold, after a batch
// build. The builder lands within a tolerance of each target, but the game
// reads mUnlockMoveCnt as the length of the level's stored solution (the
// stars, the result screen and the restore tool rely on it), so the sheet
// follows the files and not the other way round.
//
// Before the lengths are written, the files of each run of like levels
// (consecutive ids of one category with the same size and allowed block
// types) are put in order of solution length, so that a category's curve
// rises as designed although each build lands a little above or below its
// target. Levels of different kinds are never swapped.
class LevelMoveSync {
 public:
  struct Options {
    std::string mSheetFolder = "Assets/Tables";
    std::string mLevelFolder = "Assets/Resources/Levels";
    // Report only; change no file.
    bool mDryRun = false;
  };
  struct Report {
    // One line per change made (or, on a dry run, that would be made).
    std::vector<std::string> mChanges;
    // Runs of levels left as they were because their file has no usable
    // solution.
    std::vector<std::string> mSkipped;
  };

  // Nullopt, with the reason in *error, when a sheet or a file cannot be
  // read or written; files already moved stay moved, the sheet is written
  // last and whole.
  static std::optional<Report> Run(const Options& options, std::string* error);

  // The sheet text with the mUnlockMoveCnt of every row whose id has a
  // length replaced by it; everything else, line ends included, as it was.
  // Nullopt, with the reason in *error, when the header names no such
  // columns.
  static std::optional<std::string> RewriteMoveCounts(std::string_view sheet, const std::map<uint16_t, int>& lengths,
                                                      std::string* error);
};
