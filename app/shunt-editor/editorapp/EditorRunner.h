#pragma once

#include <ostream>
#include <string>
#include <vector>

// The map editor's command line:
//   shunt-editor [--headless] [--level ID] [--frames N] [--input-script FILE]
//                [--report FILE.json] [--screenshot FILE.png]
// works on the development folder of the working directory (the level files
// Assets/Resources/Levels/, the tables Assets/Resources/Xml/, the hash
// library Assets/MapEditor/HashLibrary/), in a window or offscreen with
// --headless. --level opens a level at start; a script drives the editor as
// the designer's hands would, `type` lines typing into the prompt. Exit
// status 0, 1 when the platform, the screenshot or the report fails, 2 for
// bad arguments or a folder without the tables, 3 when a script line cannot
// be carried out.
class EditorRunner {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 800;

  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
