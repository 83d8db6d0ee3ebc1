#pragma once

#include <string>
#include <vector>

class PreviewCreator;
class StaticDataMgr;

// Proves the shipped previews current: every level with a level file has
// its picture, and the picture is what its board draws now. Boards change
// under their ids when levels are rebuilt or re-ordered, and a preview left
// from before would show the player another level. A picture counts as
// stale when its size differs or any channel of any pixel is more than a
// rounding step off; a moved or changed block changes whole cells.
class LevelPreviewChecker {
 public:
  // Pixel channels may differ this much (filtering on another build).
  static constexpr int kChannelTolerance = 2;

  // One line per problem, in level table order; the level files are those of
  // resourceRoot/Levels and the pictures those of resourceRoot/LevelPreviews.
  // Levels without a file or without a pack are left to the content check.
  // Needs the level catalogue.
  static std::vector<std::string> Check(PreviewCreator& creator, const StaticDataMgr& tables,
                                        const std::string& resourceRoot);
};
