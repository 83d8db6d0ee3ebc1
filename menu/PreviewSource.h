#pragma once

#include <cstdint>
#include <memory>

namespace Engine {
class Sprite;
}

// Where a level icon gets the picture of its level's board.
class PreviewSource {
 public:
  // Null while no preview can be had; the icon keeps its placeholder.
  static std::shared_ptr<Engine::Sprite> PreviewForLevel(uint16_t levelID);
};
