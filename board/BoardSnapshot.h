#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

namespace DataOfBoard {

// The compact picture of a board state: one 16-bit cell code per cell,
// row-major. Filled once through MutableData() before it is shared, then
// only read (share it as BoardSnapshotPtr); the hash is cached on first use,
// which is safe from several threads because every thread computes the same
// value.
class BoardSnapshot {
 public:
  // A snapshot without a data array: equal to nothing.
  BoardSnapshot() = default;
  // A snapshot of that size with every code 0.
  BoardSnapshot(uint8_t row, uint8_t col);
  BoardSnapshot(const BoardSnapshot&) = delete;
  BoardSnapshot& operator=(const BoardSnapshot&) = delete;

  uint8_t Row() const { return mRow; }
  uint8_t Col() const { return mCol; }
  bool HasData() const { return mHasData; }
  std::span<const uint16_t> Data() const { return {Codes(), Size()}; }
  std::span<uint16_t> MutableData() { return {Codes(), Size()}; }
  uint16_t Code(int row, int col) const { return Codes()[row * mCol + col]; }

  // The content hash; equal hashes mean the same board state everywhere.
  int32_t Hash() const;
  // False when either has no data array; otherwise whether the hashes match.
  bool IsEqual(const BoardSnapshot& other) const;

  // The hash of the codes written one after the other in decimal, computed
  // without building that text.
  static int32_t HashOfCodes(std::span<const uint16_t> codes);

 private:
  // The game's boards are at most 8x8, so their codes live inside the
  // snapshot and a snapshot is one allocation; larger grids go to the heap.
  static constexpr size_t kInlineCodes = 64;

  size_t Size() const { return static_cast<size_t>(mRow) * mCol; }
  uint16_t* Codes() { return mHeapCodes ? mHeapCodes.get() : mInlineCodes.data(); }
  const uint16_t* Codes() const { return mHeapCodes ? mHeapCodes.get() : mInlineCodes.data(); }

  uint8_t mRow = 0;
  uint8_t mCol = 0;
  bool mHasData = false;
  mutable std::atomic<int32_t> mHash{0};
  std::array<uint16_t, kInlineCodes> mInlineCodes;
  std::unique_ptr<uint16_t[]> mHeapCodes;
};

using BoardSnapshotPtr = std::shared_ptr<const BoardSnapshot>;

}  // namespace DataOfBoard
