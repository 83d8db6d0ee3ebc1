/*
 * Holds the cell layout of each block type as constant offset tables and builds blocks from them.
 * Shape picks the table, and GetTemplateBlock turns its offsets into cells that the new block
 * owns.
 */
#include "board/BlockTemplate.h"

#include <array>

#include "engine/log/Log.h"

namespace DataOfBoard {
namespace {

using Offset = BlockTemplate::Offset;

constexpr std::array<Offset, 2> kH2 = {{{0, 0}, {0, 1}}};
constexpr std::array<Offset, 3> kH3 = {{{0, 0}, {0, 1}, {0, 2}}};
constexpr std::array<Offset, 4> kH4 = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}};
constexpr std::array<Offset, 2> kV2 = {{{0, 0}, {1, 0}}};
constexpr std::array<Offset, 3> kV3 = {{{0, 0}, {1, 0}, {2, 0}}};
constexpr std::array<Offset, 4> kV4 = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
// Listed row by row so that the top-left cell comes first; placing a template keeps this order,
// and BoardData::IsClearToExit reads the front cell.
constexpr std::array<Offset, 4> kSQ2 = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

}  // namespace

// The spans point at tables with static lifetime, so callers may keep them.
std::span<const Offset> BlockTemplate::Shape(GlobalDefine::EBlockType type) {
  using T = GlobalDefine::EBlockType;
  switch (type) {
    case T::H_2: return kH2;
    case T::H_3: return kH3;
    case T::H_4: return kH4;
    case T::V_2: return kV2;
    case T::V_3: return kV3;
    case T::V_4: return kV4;
    case T::SQ_2: return kSQ2;
    default: return {};
  }
}

std::unique_ptr<BlockData> BlockTemplate::GetTemplateBlock(GlobalDefine::EBlockType type, bool isRed) {
  std::span<const Offset> shape = Shape(type);
  if (shape.empty()) {
    Engine::Log::Error("Create Block Failed:" + GlobalDefine::Name(type));
    return nullptr;
  }
  // Id 0 leaves the template's cells marked empty; BoardData::TryAddBlockFromTemplate assigns a
  // real id on placing.
  auto block = std::make_unique<BlockData>(CellData::EmptyCellID, isRed, type);
  for (const Offset& offset : shape) block->AddNewCell(offset.row, offset.col);
  return block;
}

}  // namespace DataOfBoard
