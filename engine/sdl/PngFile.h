#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// PNG files for textures (SDL2_image). Failures are logged and answered
// with nothing / false; nothing throws.
class PngFile {
 public:
  static std::optional<Texture> Load(const std::string& path);
  // 32-bit RGBA; an existing file is replaced atomically (and left as it is
  // when it holds the same bytes already).
  static bool Save(const Texture& texture, const std::string& path, std::string* error = nullptr);
  // 24-bit RGB rows, top row first, as frame captures come.
  static bool SaveRgb(const unsigned char* rgb, int width, int height, const std::string& path,
                      std::string* error = nullptr);
};

}  // namespace Engine
