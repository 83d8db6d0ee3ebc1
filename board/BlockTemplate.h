#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "board/BlockData.h"

namespace DataOfBoard {

// The shapes of the block types. Stateless, so safe from any thread.
class BlockTemplate {
 public:
  struct Offset {
    uint8_t row;
    uint8_t col;
  };

  // The cells of a type as offsets from its top-left cell, top-left first;
  // empty for None, Max and values that name no type.
  static std::span<const Offset> Shape(GlobalDefine::EBlockType type);

  // A new block with id 0 and fresh cells at the shape's offsets; null and
  // an error line for a type that has no shape.
  static std::unique_ptr<BlockData> GetTemplateBlock(GlobalDefine::EBlockType type, bool isRed);
};

}  // namespace DataOfBoard
