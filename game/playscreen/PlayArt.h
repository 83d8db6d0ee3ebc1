#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
class SpriteLibrary;
}  // namespace Engine

// The painted pictures of the play and win screens, under "Sprites/Play/":
// "RoundButton", "RoundButtonGreen", "Pause", "Camera", "Pointer", "Phone",
// "Badge", "Plus", "Glow". Painted once per process.
class PlayArt {
 public:
  static void PaintAll(Engine::SpriteLibrary& library);
  static std::shared_ptr<Engine::Sprite> Find(const std::string& name);
};
