#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "board/BlockData.h"

namespace DataOfBoard {

// The blocks of a board by id, enumerated in insertion order: results such
// as the solver's depend on block order, so it must be reproducible. Lookup
// by id is a table index. Blocks removed by Clear are kept for reuse, so a
// board reloaded again and again stops allocating; a block pointer is valid
// until its block is removed.
class BlockMap {
 public:
  class Iterator {
   public:
    using Base = std::vector<std::unique_ptr<BlockData>>::const_iterator;
    using iterator_category = std::forward_iterator_tag;
    using value_type = BlockData;
    using difference_type = std::ptrdiff_t;
    using pointer = BlockData*;
    using reference = BlockData&;

    Iterator() = default;
    explicit Iterator(Base base) : mBase(base) {}
    BlockData& operator*() const { return **mBase; }
    BlockData* operator->() const { return mBase->get(); }
    Iterator& operator++() {
      ++mBase;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++mBase;
      return old;
    }
    bool operator==(const Iterator&) const = default;

   private:
    Base mBase;
  };

  BlockMap() = default;
  BlockMap(const BlockMap&) = delete;
  BlockMap& operator=(const BlockMap&) = delete;
  // A moved-from map is empty.
  BlockMap(BlockMap&& other) noexcept { *this = std::move(other); }
  BlockMap& operator=(BlockMap&& other) noexcept;

  BlockData* Find(uint8_t blockID) const { return mByID[blockID]; }
  bool Contains(uint8_t blockID) const { return mByID[blockID] != nullptr; }
  size_t Count() const { return mOrdered.size(); }
  bool Empty() const { return mOrdered.empty(); }
  Iterator begin() const { return Iterator(mOrdered.begin()); }
  Iterator end() const { return Iterator(mOrdered.end()); }

  // A new block without cells at the end of the order; null when the id is 0
  // or taken.
  BlockData* Add(uint8_t blockID, bool isRed, GlobalDefine::EBlockType type);
  // Destroys the block (its cells are left as they are).
  void Remove(uint8_t blockID);
  // Removes every block (their cells are left as they are).
  void Clear();

 private:
  std::vector<std::unique_ptr<BlockData>> mOrdered;
  std::array<BlockData*, 256> mByID{};
  std::vector<std::unique_ptr<BlockData>> mSpare;
};

}  // namespace DataOfBoard
