#pragma once

#include <memory>

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

// Puts a tip's icon on a panel's image at the sprite's native size; without
// an icon the image is switched off rather than drawn as a blank box.
class TipIcon {
 public:
  static void Show(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite);
};
