// Opens the game's window, draws a frame and closes it again as the game
// does, and loses one allocation of 48 bytes on the way: under
// LeakSanitizer that allocation, and nothing of the window's libraries,
// must be reported at exit.
#include <cstdio>

#include "engine/core/World.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindowBackend.h"

namespace {

char* volatile gKept = nullptr;

// Out of line, so that no copy of the pointer stays in main's frame.
[[gnu::noinline]] void LoseFortyEightBytes() {
  gKept = new char[48];
  gKept = nullptr;
}

}  // namespace

int main() {
  LoseFortyEightBytes();
  Engine::SdlPlatform platform;
  if (!platform.Ok()) {
    std::fprintf(stderr, "leak probe: %s\n", platform.Error().c_str());
    return 1;
  }
  Engine::SdlWindowBackend backend("Shunt leak probe", 360, 640);
  if (!backend.Ok()) {
    std::fprintf(stderr, "leak probe: no window\n");
    return 1;
  }
  Engine::World world(backend);
  for (int frame = 0; frame < 3; ++frame) world.Step();
  return 0;
}
