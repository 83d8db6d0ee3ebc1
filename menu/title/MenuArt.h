#pragma once

#include <memory>

namespace Engine {
class SpriteLibrary;
class Texture;
}  // namespace Engine

// Paints the pictures of the start and menu scenes (the game ships no image
// files) and installs the painters of the title pictures:
//   "Menu/Logo"                    the start scene's logo
//   "Menu/GroupBg_<1..4>"          backgrounds of the browser's header, one per group type
//   "Menu/Progress_<0..4>"         category progress fills, per red-block colour
//   "Menu/ProgressTrack"           the bar they fill
//   "Menu/LevelIcon", "Menu/LevelIconCrowned"   level tile without / with a best result
//   "Menu/Frame"                   the level grid's frame
//   "Menu/HelpIcon"                the help button's question mark
//   "Menu/Belt"                    the ribbon of the new-category banner
//   "LevelPreviews/mohukuai1"      the frosted placeholder of a preview still loading
// Idempotent; cheap enough for start-up.
class MenuArt {
 public:
  static constexpr int kGroupBackgrounds = 4;
  static void PaintAll(Engine::SpriteLibrary& library);
  // The game's icon for desktops: the logo's board with the red block
  // leaving it, on a rounded tile, `size` pixels square.
  static std::shared_ptr<Engine::Texture> PaintAppIcon(int size);
};
