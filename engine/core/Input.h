#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Vector3.h"

namespace Engine {

// The pointer (mouse or first touch) and keys as of this frame. The backend
// feeds it at the start of every frame; components read it. Screen points
// are pixels from the bottom-left corner. Keys are named as SDL names them
// ("A", "Left", "Escape", "Space", "Return").
class Input {
 public:
  static Input& Current();

  // Pressed / released during this frame, and held now.
  bool IsPointerDown() const { return mPointerDown; }
  bool IsPointerUp() const { return mPointerUp; }
  bool IsPointerHeld() const { return mPointerHeld; }
  Vector2 GetPointerPosition() const { return mPointerPosition; }

  bool IsKeyDown(std::string_view key) const { return mKeysDown.contains(key); }
  bool IsKeyUp(std::string_view key) const { return mKeysUp.contains(key); }
  bool IsKeyHeld(std::string_view key) const { return mKeysHeld.contains(key); }
  bool IsAnyKeyDown() const { return !mKeysDown.empty(); }

  // For backends: forget this-frame edges, then report what happened.
  void BeginFrame();
  void MovePointer(Vector2 position);
  void PressPointer(Vector2 position);
  void ReleasePointer(Vector2 position);
  void PressKey(std::string_view key);
  void ReleaseKey(std::string_view key);

 private:
  bool mPointerDown = false;
  bool mPointerUp = false;
  bool mPointerHeld = false;
  Vector2 mPointerPosition;
  std::set<std::string, std::less<>> mKeysDown;
  std::set<std::string, std::less<>> mKeysUp;
  std::set<std::string, std::less<>> mKeysHeld;
};

}  // namespace Engine
