/*
 * Looks up a button or axis by name in a table and asks the current input about the keys bound to
 * it. The tables are function-local statics, made with their defaults on first use and changed by
 * Bind and BindAxis, so a binding holds for the whole program. Unknown names read as false or 0.
 */
#include "engine/input/VirtualButtons.h"

#include <map>

#include "engine/core/Input.h"

namespace Engine {
namespace {

struct Axis {
  std::vector<std::string> negative;
  std::vector<std::string> positive;
};

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::vector<std::string>, std::less<>>& Buttons() {
  static std::map<std::string, std::vector<std::string>, std::less<>> buttons{
      {"Submit", {"Return"}}, {"Cancel", {"Escape"}}, {"Jump", {"Space"}}, {"Shake", {"S", "K"}}, {"Undo", {"Backspace"}}};
  return buttons;
}

std::map<std::string, Axis, std::less<>>& Axes() {
  static std::map<std::string, Axis, std::less<>> axes{{"Horizontal", {{"Left", "A"}, {"Right", "D"}}},
                                                       {"Vertical", {{"Down", "S"}, {"Up", "W"}}}};
  return axes;
}

template <typename Test>
bool AnyKey(std::string_view button, Test test) {
  auto it = Buttons().find(button);
  if (it == Buttons().end()) return false;
  for (const auto& key : it->second) {
    if (test(Input::Current(), key)) return true;
  }
  return false;
}

}  // namespace

// Replaces the button's keys, defaults included; an empty list leaves a button that HasButton
// knows but that never reads as pressed.
void VirtualButtons::Bind(const std::string& button, std::vector<std::string> keys) { Buttons()[button] = std::move(keys); }

void VirtualButtons::BindAxis(const std::string& axis, std::vector<std::string> negativeKeys,
                              std::vector<std::string> positiveKeys) {
  Axes()[axis] = {std::move(negativeKeys), std::move(positiveKeys)};
}

bool VirtualButtons::HasButton(std::string_view button) { return Buttons().find(button) != Buttons().end(); }
bool VirtualButtons::HasAxis(std::string_view axis) { return Axes().find(axis) != Axes().end(); }

bool VirtualButtons::GetButton(std::string_view button) {
  return AnyKey(button, [](const Input& in, const std::string& key) { return in.IsKeyHeld(key); });
}

bool VirtualButtons::GetButtonDown(std::string_view button) {
  return AnyKey(button, [](const Input& in, const std::string& key) { return in.IsKeyDown(key); });
}

// One key is enough: with two bound, letting go of one answers true even while the other is held.
bool VirtualButtons::GetButtonUp(std::string_view button) {
  return AnyKey(button, [](const Input& in, const std::string& key) { return in.IsKeyUp(key); });
}

float VirtualButtons::GetAxis(std::string_view axis) {
  auto it = Axes().find(axis);
  if (it == Axes().end()) return 0;
  auto held = [](const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
      if (Input::Current().IsKeyHeld(key)) return true;
    }
    return false;
  };
  // Opposite sides cancel: Left and D together give 1 - 1 = 0, while Right and D together still
  // give 1.
  return (held(it->second.positive) ? 1.0f : 0.0f) - (held(it->second.negative) ? 1.0f : 0.0f);
}

}  // namespace Engine
