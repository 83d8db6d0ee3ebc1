/*
 * Stores a window's placement as one line of whole numbers and computes where windows and the play
 * area go. FitInside and LargestInside take the borders off the usable area, place the frame, then
 * return the inside's rectangle; Around turns such a rectangle back into the frame corner that is
 * stored.
 */
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"

namespace Engine {

std::string WindowPlacement::DefaultFile() { return HostEnvironment::DataFolder() + "/window.txt"; }

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& path, int minWidth, int minHeight) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  WindowPlacement placed;
  int fullscreen = 0;
  // One unreadable field rejects the whole file, so callers never get a half-filled placement.
  if (!(in >> placed.x >> placed.y >> placed.width >> placed.height >> fullscreen)) return std::nullopt;
  // Only the size is checked; FitInside later pulls in a position that lies off the area.
  if (placed.width < minWidth || placed.height < minHeight || placed.width > 100000 || placed.height > 100000) {
    return std::nullopt;
  }
  placed.fullscreen = fullscreen != 0;
  return placed;
}

bool WindowPlacement::Save(const std::string& path) const {
  std::error_code ec;
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::string temp = path + ".tmp";
  {
    // The inner block closes the file before the rename, which Windows may refuse for an open
    // file. A folder that could not be created shows up here as a failed flush.
    std::ofstream out(temp, std::ios::trunc);
    out << x << ' ' << y << ' ' << width << ' ' << height << ' ' << (fullscreen ? 1 : 0) << '\n';
    if (!out.flush()) {
      Log::Warning("Could not remember the window in " + path);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Log::Warning("Could not remember the window in " + path + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

RectInt WindowPlacement::FitInside(RectInt usable, Borders b, int minWidth, int minHeight) const {
  const int roomW = usable.width - b.left - b.right, roomH = usable.height - b.top - b.bottom;
  // The minimum wins over the room: with 300 free and a minimum of 320, the width is 320.
  const int w = std::max(minWidth, std::min(width, roomW)), h = std::max(minHeight, std::min(height, roomH));
  // The frame's corner, moved in so the whole frame lies on the area; where
  // it cannot (a display smaller than the minimum), the title bar stays.
  const int frameW = w + b.left + b.right, frameH = h + b.top + b.bottom;
  // The inner min pulls in the far edge and the outer max has the last word, keeping the near one
  // visible. With an area 1920 wide from 0, an inside of 800 and side borders of 1, x = 1500
  // becomes 1118 and the inside starts at 1119.
  const int fx = std::max(usable.x, std::min(x, usable.x + usable.width - frameW));
  const int fy = std::max(usable.y, std::min(y, usable.y + usable.height - frameH));
  return {fx + b.left, fy + b.top, w, h};
}

RectInt WindowPlacement::LargestInside(RectInt usable, Borders b, int shapeWidth, int shapeHeight) {
  const int roomW = std::max(1, usable.width - b.left - b.right), roomH = std::max(1, usable.height - b.top - b.bottom);
  int h = roomH;
  // Full height is tried first, then full width. For a 2 : 3 shape, a room of 600 x 1200 gives 800
  // x 1200, too wide, so it becomes 600 x 900. Both shape sides must be above zero, as they are
  // divisors.
  int w = static_cast<int>(static_cast<long long>(h) * shapeWidth / shapeHeight);
  if (w > roomW) {
    w = roomW;
    h = static_cast<int>(static_cast<long long>(w) * shapeHeight / shapeWidth);
  }
  const int fx = usable.x + (usable.width - (w + b.left + b.right)) / 2;
  const int fy = usable.y + (usable.height - (h + b.top + b.bottom)) / 2;
  return {fx + b.left, fy + b.top, w, h};
}

WindowPlacement WindowPlacement::Around(RectInt inside, Borders b, bool fullscreen) {
  return {inside.x - b.left, inside.y - b.top, inside.width, inside.height, fullscreen};
}

RectInt WindowPlacement::PlayArea(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, std::max(0, outputWidth), std::max(0, outputHeight)};
  const float aspect = static_cast<float>(outputWidth) / static_cast<float>(outputHeight);
  int w = outputWidth, h = outputHeight;
  // At most one of these two limits applies. An output of 1920 x 1080 is too wide and gives 720 x
  // 1080 at x = 600; 400 x 1000 is too tall and gives 400 x 867 at y = 66.
  if (aspect > kWidestAspect) w = static_cast<int>(std::lround(static_cast<float>(outputHeight) * kWidestAspect));
  if (aspect < kTallestAspect) h = static_cast<int>(std::lround(static_cast<float>(outputWidth) / kTallestAspect));
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

}  // namespace Engine
