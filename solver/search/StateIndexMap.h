#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Numbers the distinct packed states of one exploration: a key is given the
// next number the first time it is seen. Open addressing over slots of key
// and number together, so a probe costs one cache line mostly; twelve bytes a
// slot (the key in two halves keeps the slot unpadded), at most three
// quarters full.
class StateIndexMap {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  explicit StateIndexMap(size_t expected = 0);

  void Clear();
  // The key's number, and whether it was new; a new key gets Size() as it
  // was before the call.
  struct Found {
    uint32_t index;
    bool added;
  };
  Found Insert(uint64_t key);
  uint32_t Find(uint64_t key) const;
  void Prefetch(uint64_t key) const { __builtin_prefetch(mSlots.data() + SlotOf(key)); }
  size_t Size() const { return mSize; }
  size_t MemoryBytes() const { return mSlots.capacity() * sizeof(Slot); }

 private:
  struct Slot {
    uint32_t keyLow;
    uint32_t keyHigh;
    uint32_t index;
    uint64_t Key() const { return static_cast<uint64_t>(keyHigh) << 32 | keyLow; }
    static Slot Of(uint64_t key, uint32_t index) {
      return {static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32), index};
    }
  };
  size_t SlotOf(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> mShift); }
  void Grow();

  std::vector<Slot> mSlots;
  uint32_t mShift = 0;
  size_t mSize = 0;
};
