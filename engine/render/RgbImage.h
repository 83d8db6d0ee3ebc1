#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

// A captured frame: 24-bit RGB, rows from the top of the screen, as the
// screenshot files store it.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;

  // Screen coordinates: (0, 0) is the top-left pixel.
  Color32 At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {bytes[i], bytes[i + 1], bytes[i + 2], 255};
  }
};

}  // namespace Engine
