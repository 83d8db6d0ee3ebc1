#pragma once

#include <ostream>
#include <string>
#include <vector>

// The game's command line:
//   shunt [--scene NAME] [--frames N] [--headless] [--screenshot FILE.png]
// opens a scene in a window (or offscreen with --headless), runs until the
// window closes or for N frames, and saves the last frame when asked.
// Exit status 0, 1 when the platform or the screenshot fails, 2 for bad
// arguments.
class GameRunner {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
