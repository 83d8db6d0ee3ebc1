#pragma once

#include <optional>
#include <string>

#include "engine/render/Rect.h"

namespace Engine {

// Where the player left the game's window, kept in the data folder between
// runs ("window.txt": x, y, width, height, full screen), and the portrait
// play area inside a window of any shape. x and y are the top-left corner of
// the window's frame (its decorations included) and width and height the
// size of its inside: a new window is placed by its frame and sized by its
// inside, so that is what brings it back where it was, to the pixel.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullscreen = false;

  static std::string DefaultFile();
  // Nullopt for a missing or malformed file, or a size below the minimum.
  static std::optional<WindowPlacement> Load(const std::string& path, int minWidth, int minHeight);
  // Written to a temporary file and renamed over the old one; false when the
  // folder cannot be written.
  bool Save(const std::string& path) const;

  // What a window manager draws around a window, in pixels.
  struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
  };
  // The inside of a window that opens here, kept on the usable area (the
  // display less its panels) with its title bar showing: a window larger than
  // the area is made to fit, one hanging over an edge is moved in.
  RectInt FitInside(RectInt usable, Borders borders, int minWidth, int minHeight) const;
  // The inside of the first window ever opened: the largest of the given
  // shape that fits the usable area with its frame, centred.
  static RectInt LargestInside(RectInt usable, Borders borders, int shapeWidth, int shapeHeight);
  // The placement to remember for a window whose inside is `inside`.
  static WindowPlacement Around(RectInt inside, Borders borders, bool fullscreen);

  // The largest centred area of the output whose shape lies between the
  // tallest phone (9 : 19.5) and the reference canvas (2 : 3), so the
  // portrait layout is letterboxed on wider or taller windows.
  static RectInt PlayArea(int outputWidth, int outputHeight);
  static constexpr float kWidestAspect = 2.0f / 3.0f;
  static constexpr float kTallestAspect = 9.0f / 19.5f;
};

}  // namespace Engine
