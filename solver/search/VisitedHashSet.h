#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The states a search has met, by their 32-bit snapshot hash: an open
// addressing table of bare keys, four bytes a slot, at most half full. Only
// membership matters, so nothing else is stored; 0 is a possible hash and is
// kept apart because it marks a free slot.
class VisitedHashSet {
 public:
  explicit VisitedHashSet(size_t expected = 0);

  // True when the hash was not in the set yet.
  bool Insert(int32_t hash);
  bool Contains(int32_t hash) const;
  // Starts loading the slot a hash will probe first, so that a run of
  // insertions does not wait for memory one after the other.
  void Prefetch(int32_t hash) const { __builtin_prefetch(mSlots.data() + SlotOf(static_cast<uint32_t>(hash))); }
  size_t Size() const { return mSize + (mHasZero ? 1 : 0); }
  size_t MemoryBytes() const { return mSlots.capacity() * sizeof(uint32_t); }

 private:
  size_t SlotOf(uint32_t key) const { return (key * 0x9E3779B1u) >> mShift; }
  void Grow();

  std::vector<uint32_t> mSlots;
  uint32_t mShift = 0;
  size_t mSize = 0;
  bool mHasZero = false;
};
