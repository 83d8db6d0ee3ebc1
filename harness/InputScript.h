#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A script of player input for the game, one command a line, '#' starting a
// comment. Coordinates are logical pixels of the 576 × 1024 screen (the map
// editor's: 1280 × 800) with the origin at the top-left corner:
//   wait SECONDS · frames N · down X Y · move X Y · up X Y · click X Y
//   drag X1 Y1 X2 Y2 [SECONDS] · key NAME [MODIFIERS] · drag-cell R1 C1 R2 C2
//   click-object NAME · screenshot FILE.png · expect-state NAME
//   click-cell R C · type TEXT (the rest of the line, into the focused field)
//   pad BUTTON (a controller button by SDL's name: a, b, x, y, start, dpup…;
//   pad unplug pulls the controller out) · stick left|right|up|down
//   wait-until-scene NAME [SECONDS] · wait-until-state NAME [SECONDS]
//   wait-until-object NAME [SECONDS] (frames until the scene is active, the
//   state current or a shown object of that name exists; the line fails when
//   the game time runs out first)
// Modifiers are ctrl, shift, alt (several joined with '+' or given apart);
// NAME is a key's name in any letter case ("space", "Escape", "z"). Every
// number is at least 0 and at most its bound below.
class InputScript {
 public:
  static constexpr float kLogicalWidth = 576;
  static constexpr float kLogicalHeight = 1024;
  static constexpr float kDefaultDragSeconds = 0.3f;
  static constexpr double kDefaultWaitUntilSeconds = 10;
  // The bounds of the numbers: an hour of waiting, the command line's most
  // frames, a coordinate far off any screen, a drag of ten minutes, the last
  // row or column of the largest board.
  static constexpr double kMaxWaitSeconds = 3600;
  static constexpr double kMaxFrames = 1000000;
  static constexpr double kMaxCoordinate = 100000;
  static constexpr double kMaxDragSeconds = 600;
  static constexpr double kMaxCell = 7;

  struct Command {
    int line = 0;
    std::string name;
    // Numbers of the command, in order; texts (key, modifiers, object, file,
    // state) in `words`.
    std::vector<double> numbers;
    std::vector<std::string> words;
  };

  std::string mPath;
  std::vector<Command> mCommands;

  // The script of a file, or nothing with "FILE:LINE: reason" (or
  // "FILE: reason" when it cannot be read) in *error.
  static std::optional<InputScript> Load(const std::string& path, std::string* error);
  // The same for text already read.
  static std::optional<InputScript> Parse(const std::string& path, const std::string& text, std::string* error);
  // The push of a `stick` word as (x, y), y down; nothing for another word.
  static std::optional<std::pair<int, int>> StickDirection(const std::string& word);
};
