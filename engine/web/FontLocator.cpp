#include "engine/sdl/FontLocator.h"

namespace Engine {

// The page carries its own font, cut down at build time to the characters the
// game's texts use, at a fixed place of its file system.
std::string FontLocator::FindCjkFont() { return "/fonts/shunt-cjk.ttf"; }

}  // namespace Engine
