#pragma once

#include <string>

namespace Engine {

// Finds a font file that has Chinese glyphs through fontconfig, so English
// and Chinese texts use one face.
class FontLocator {
 public:
  // The font file, or "" after logging which package to install.
  static std::string FindCjkFont();
  static constexpr const char* kFontPackage = "fonts-wqy-microhei";
};

}  // namespace Engine
