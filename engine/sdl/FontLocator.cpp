/*
 * Asks fontconfig for the sans-serif font that best suits Chinese, and accepts the answer if its
 * character set proves the coverage. A failed start of fontconfig and an unsuitable match both end
 * in the same logged error and an empty path.
 */
#include "engine/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include "engine/log/Log.h"

namespace Engine {

std::string FontLocator::FindCjkFont() {
  std::string path;
  if (FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    // fontconfig always answers with some font; only one that covers a
    // common Chinese character (中, U+4E2D) will do.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x4E2D)) {
      // The string belongs to the match pattern, so it is copied before that pattern is destroyed.
      path = reinterpret_cast<const char*>(file);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  if (path.empty()) {
    Log::Error(std::string("No font with Chinese characters found; install the package ") + kFontPackage +
               " (scripts/setup installs it)");
  }
  return path;
}

}  // namespace Engine
