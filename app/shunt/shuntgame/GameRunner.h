#pragma once

#include <ostream>
#include <string>
#include <vector>

// The game's command line:
//   shunt [--headless] [--scene NAME] [--level ID | --board CODE] [--data-dir DIR] [--frames N]
//         [--input-script FILE] [--report FILE.json] [--screenshot FILE.png]
//         [--store demo|none]
// opens a scene (or, with --level or --board, the "Game" scene of the level
// or of a puzzle code's board with the
// long-lived services made first) in a window or offscreen, plays the input
// script after the scene's first frame, runs N more frames (1 after a
// script; without one, until the window closes or 1 frame offscreen), then
// saves the last frame and the report when asked. --store demo sells
// through the demo store (as SHUNT_STORE=demo does).
// Exit status 0 when all ran to its end, 1 when the platform or a picture
// fails, 2 for bad arguments or a bad script line, 3 when a script line
// could not be carried out.
class GameRunner {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
