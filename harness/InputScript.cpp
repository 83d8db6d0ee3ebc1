#include "harness/InputScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/io/NumberText.h"
#include "engine/sdl/SdlKeyNames.h"
#include "engine/sdl/VirtualGamepad.h"

namespace {

// What each command takes: numbers first (the last `optionalNumbers` of them
// may be left out), then words. Every number has a bound, as the command
// line's --frames has: a script is a test or a bug report, and a number past
// any sensible one (a wait of 1e300 seconds, a drag of 36000000) would run
// for ever or overflow what it is turned into.
struct Shape {
  int numbers = 0;
  int optionalNumbers = 0;
  int words = 0;
  int optionalWords = 0;
  bool wholeNumbers = false;
  // The largest value of each number.
  std::vector<double> maxima;
};

constexpr double kMaxSeconds = InputScript::kMaxWaitSeconds;
constexpr double kMaxFrames = InputScript::kMaxFrames;
constexpr double kMaxPixel = InputScript::kMaxCoordinate;
constexpr double kMaxDrag = InputScript::kMaxDragSeconds;
constexpr double kMaxCell = InputScript::kMaxCell;

const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> kShapes{
      {"wait", {1, 0, 0, 0, false, {kMaxSeconds}}},
      {"frames", {1, 0, 0, 0, true, {kMaxFrames}}},
      {"down", {2, 0, 0, 0, false, {kMaxPixel, kMaxPixel}}},
      {"move", {2, 0, 0, 0, false, {kMaxPixel, kMaxPixel}}},
      {"up", {2, 0, 0, 0, false, {kMaxPixel, kMaxPixel}}},
      {"click", {2, 0, 0, 0, false, {kMaxPixel, kMaxPixel}}},
      {"drag", {5, 1, 0, 0, false, {kMaxPixel, kMaxPixel, kMaxPixel, kMaxPixel, kMaxDrag}}},
      {"key", {0, 0, 1, 8, false, {}}},
      {"drag-cell", {4, 0, 0, 0, true, {kMaxCell, kMaxCell, kMaxCell, kMaxCell}}},
      {"click-object", {0, 0, 1, 0, false, {}}},
      {"screenshot", {0, 0, 1, 0, false, {}}},
      {"expect-state", {0, 0, 1, 0, false, {}}},
      {"click-cell", {2, 0, 0, 0, true, {kMaxCell, kMaxCell}}},
      {"type", {0, 0, 1, 63, false, {}}},
      {"pad", {0, 0, 1, 0, false, {}}},
      {"stick", {0, 0, 1, 0, false, {}}},
      {"wait-until-scene", {0, 0, 1, 1, false, {}}},
      {"wait-until-state", {0, 0, 1, 1, false, {}}},
      {"wait-until-object", {0, 0, 1, 1, false, {}}},
  };
  return kShapes;
}

bool ParseNumber(const std::string& word, bool whole, double max, double& value) {
  if (!Engine::NumberText::Parse(word, &value) || !std::isfinite(value) || value < 0 || value > max) return false;
  return !whole || value == std::floor(value);
}

}  // namespace

std::optional<std::pair<int, int>> InputScript::StickDirection(const std::string& word) {
  if (word == "left") return std::pair{-1, 0};
  if (word == "right") return std::pair{1, 0};
  if (word == "up") return std::pair{0, -1};
  if (word == "down") return std::pair{0, 1};
  return std::nullopt;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
  // A folder opens as an empty stream here: it would run as a script of no lines.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = path + ": is a folder, not a script";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(path, text.str(), error);
}

std::optional<InputScript> InputScript::Parse(const std::string& path, const std::string& text, std::string* error) {
  InputScript script;
  script.mPath = path;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ":" + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    if (tokens.empty()) continue;
    const auto shape = Shapes().find(tokens[0]);
    if (shape == Shapes().end()) return fail("unknown command '" + tokens[0] + "'");
    const Shape& s = shape->second;
    Command command;
    command.line = number;
    command.name = tokens[0];
    const int given = static_cast<int>(tokens.size()) - 1;
    const int minimum = s.numbers - s.optionalNumbers + s.words;
    const int maximum = s.numbers + s.words + s.optionalWords;
    if (given < minimum || given > maximum) {
      return fail(
          command.name + " takes " +
          (minimum == maximum ? std::to_string(minimum) : std::to_string(minimum) + " to " + std::to_string(maximum)) +
          " argument" + (maximum == 1 ? "" : "s") + ", not " + std::to_string(given));
    }
    size_t next = 1;
    const int numbers = s.words > 0 || s.optionalWords > 0 ? s.numbers : std::min(s.numbers, given);
    for (int i = 0; i < numbers; ++i, ++next) {
      double value = 0;
      const double max = s.maxima[static_cast<size_t>(i)];
      if (!ParseNumber(tokens[next], s.wholeNumbers, max, value)) {
        return fail("'" + tokens[next] + "' is not a " + (s.wholeNumbers ? "whole number" : "number") +
                    " from 0 to " + std::to_string(static_cast<long long>(max)));
      }
      command.numbers.push_back(value);
    }
    for (; next < tokens.size(); ++next) command.words.push_back(tokens[next]);
    // What is typed is the rest of the line as written, spaces and all.
    if (command.name == "type") {
      const size_t start = line.find_first_not_of(" \t", line.find("type") + 4);
      const size_t end = line.find_last_not_of(" \t\r");
      command.words = {line.substr(start, end - start + 1)};
    }
    if (command.name == "key") {
      // A key of no name would be pressed and released without anything
      // happening, and the script would pass for a test of it.
      if (!Engine::SdlKeyNames::Canonical(command.words[0])) return fail("unknown key '" + command.words[0] + "'");
      for (size_t i = 1; i < command.words.size(); ++i) {
        std::istringstream parts(command.words[i]);
        for (std::string part; std::getline(parts, part, '+');) {
          if (part != "ctrl" && part != "shift" && part != "alt") return fail("unknown modifier '" + part + "'");
        }
      }
    }
    // A wait names what it waits for, then how long it may take at most.
    if (command.name.rfind("wait-until-", 0) == 0) {
      double limit = kDefaultWaitUntilSeconds;
      if (command.words.size() > 1 && !ParseNumber(command.words[1], false, kMaxSeconds, limit)) {
        return fail("'" + command.words[1] + "' is not a number from 0 to " +
                    std::to_string(static_cast<long long>(kMaxSeconds)));
      }
      command.words.resize(1);
      command.numbers = {limit};
    }
    if (command.name == "pad" && command.words[0] != "unplug" && !Engine::VirtualGamepad::IsButton(command.words[0])) {
      return fail("unknown controller button '" + command.words[0] + "'");
    }
    if (command.name == "stick" && !StickDirection(command.words[0])) {
      return fail("the stick goes left, right, up or down, not '" + command.words[0] + "'");
    }
    script.mCommands.push_back(std::move(command));
  }
  return script;
}
