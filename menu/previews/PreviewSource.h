#pragma once

#include <cstdint>
#include <memory>

namespace Engine {
class Sprite;
}

// Where a level icon gets the picture of its level's board.
class PreviewSource {
 public:
  // The preview renderer's cached or freshly drawn picture; null without a
  // renderer or a board, and the icon keeps its placeholder.
  static std::shared_ptr<Engine::Sprite> PreviewForLevel(uint16_t levelID);
};
