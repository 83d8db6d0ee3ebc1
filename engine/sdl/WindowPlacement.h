#pragma once

#include <optional>
#include <string>

#include "engine/render/Rect.h"

namespace Engine {

// Where the player left the game's window, kept in the data folder between
// runs ("window.txt": x, y, width, height, full screen), and the portrait
// play area inside a window of any shape.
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

  // The largest centred area of the output whose shape lies between the
  // tallest phone (9 : 19.5) and the reference canvas (2 : 3), so the
  // portrait layout is letterboxed on wider or taller windows.
  static RectInt PlayArea(int outputWidth, int outputHeight);
  static constexpr float kWidestAspect = 2.0f / 3.0f;
  static constexpr float kTallestAspect = 9.0f / 19.5f;
};

}  // namespace Engine
