/*
 * Owns a board's blocks in an ordered list and mirrors them in a table of raw pointers indexed by
 * id. Add and Remove change both together, while Clear parks the blocks in a spare list from which
 * Add draws first.
 */
#include "board/BlockMap.h"

#include <algorithm>

namespace DataOfBoard {

BlockMap& BlockMap::operator=(BlockMap&& other) noexcept {
  if (this == &other) return *this;
  mOrdered = std::move(other.mOrdered);
  mByID = other.mByID;
  mSpare = std::move(other.mSpare);
  other.mOrdered.clear();
  // The copied pointers stay good because moving a unique_ptr leaves its block in place, but the
  // source must forget them or its Find would return blocks it no longer owns.
  other.mByID.fill(nullptr);
  other.mSpare.clear();
  return *this;
}

BlockData* BlockMap::Add(uint8_t blockID, bool isRed, GlobalDefine::EBlockType type) {
  if (blockID == CellData::EmptyCellID || mByID[blockID]) return nullptr;
  if (mSpare.empty()) {
    mOrdered.push_back(std::make_unique<BlockData>(blockID, isRed, type));
  } else {
    mOrdered.push_back(std::move(mSpare.back()));
    mSpare.pop_back();
    mOrdered.back()->Reuse(blockID, isRed, type);
  }
  mByID[blockID] = mOrdered.back().get();
  return mByID[blockID];
}

void BlockMap::Remove(uint8_t blockID) {
  BlockData* block = mByID[blockID];
  if (!block) return;
  mByID[blockID] = nullptr;
  std::erase_if(mOrdered, [block](const std::unique_ptr<BlockData>& owned) { return owned.get() == block; });
}

void BlockMap::Clear() {
  for (auto& block : mOrdered) {
    mByID[block->BlockID()] = nullptr;
    mSpare.push_back(std::move(block));
  }
  mOrdered.clear();
}

}  // namespace DataOfBoard
