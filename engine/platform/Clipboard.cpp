/*
 * Routes text through one process-wide set of hooks; setter and getter are tested separately, so
 * connecting just one leaves the other direction on the in-process string.
 */
#include "engine/platform/Clipboard.h"

namespace Engine {

namespace {

struct Hooks {
  Clipboard::Setter setter;
  Clipboard::Getter getter;
  std::string text;
};

Hooks& Current() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
  Hooks& hooks = Current();
  if (hooks.setter) {
    hooks.setter(text);
  } else {
    hooks.text = text;
  }
}

std::string Clipboard::Text() {
  Hooks& hooks = Current();
  return hooks.getter ? hooks.getter() : hooks.text;
}

// Leaves the in-process text untouched, so it can be read again after a disconnect.
void Clipboard::Connect(Setter setter, Getter getter) {
  Hooks& hooks = Current();
  hooks.setter = std::move(setter);
  hooks.getter = std::move(getter);
}

}  // namespace Engine
