/*
 * Turns pointer and key reports into edges, which last until the next BeginFrame, and held state,
 * which lasts until a release.
 */
#include "engine/core/Input.h"

#include "engine/core/World.h"

namespace Engine {

Input& Input::Current() { return World::Current()->GetInput(); }

void Input::BeginFrame() {
  mPointerDown = false;
  mPointerUp = false;
  mKeysDown.clear();
  mKeysUp.clear();
}

void Input::MovePointer(Vector2 position) { mPointerPosition = position; }

void Input::PressPointer(Vector2 position) {
  mPointerPosition = position;
  mPointerDown = true;
  mPointerHeld = true;
}

void Input::ReleasePointer(Vector2 position) {
  mPointerPosition = position;
  mPointerUp = true;
  mPointerHeld = false;
}

void Input::PressKey(std::string_view key) {
  // A repeated press of a held key is already in the set, so it makes no second down edge.
  if (mKeysHeld.emplace(key).second) mKeysDown.emplace(key);
}

void Input::ReleaseKey(std::string_view key) {
  auto held = mKeysHeld.find(key);
  if (held == mKeysHeld.end()) return;
  mKeysHeld.erase(held);
  mKeysUp.emplace(key);
}

}  // namespace Engine
