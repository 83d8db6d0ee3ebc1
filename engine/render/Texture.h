#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

enum class FilterMode : uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };

// An image kept as CPU pixels; pixel (0, 0) is the bottom-left corner and
// rows run upwards. Writes take effect on screen after Apply(), which gives
// the texture a new version. Versions are unique in the process (not per
// texture), so a drawing backend's copy keyed by version can never be
// mistaken for a newer texture that happens to reuse an address.
class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, Color32 fill = {});

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  FilterMode Filter() const { return mFilter; }
  void SetFilter(FilterMode mode) { mFilter = mode; }

  // Reads outside the image give transparent black; writes outside are ignored.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  Color GetPixelColor(int x, int y) const { return GetPixel(x, y).ToColor(); }
  void SetPixelColor(int x, int y, Color color) { SetPixel(x, y, Color32::From(color)); }
  void Fill(Color32 color);

  // Row-major from the bottom row.
  const std::vector<Color32>& Pixels() const { return mPixels; }
  std::vector<Color32>& MutablePixels() { return mPixels; }
  void SetPixels(std::vector<Color32> pixels);

  // Changes the size; the content becomes transparent black.
  void Reinitialize(int width, int height);
  void Apply() { mVersion = NextVersion(); }
  uint64_t Version() const { return mVersion; }

 private:
  int mWidth = 0;
  int mHeight = 0;
  std::vector<Color32> mPixels;
  std::string mName;
  FilterMode mFilter = FilterMode::Bilinear;
  static uint64_t NextVersion();
  uint64_t mVersion = NextVersion();
};

}  // namespace Engine
