#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The states of the last few layers of a breadth-first search over one
// layout, each with a few marks beside it in the same word: a key takes its
// low bits, the marks the bits above (never the top one, so no held word is
// ever the free-slot word). Open addressing with linear probing over a power
// of two slots, at most half full, so most probes end in the first cache
// line. Erasing shifts the keys after the erased one back towards their home
// slots: no tombstones are left.
class RecentStateSet {
 public:
  RecentStateSet() { Reset(64, 0); }

  // Empties the set for keys of `keyBits` bits, with room for `expected`.
  void Reset(int keyBits, size_t expected);

  // Bits above a key of `keyBits` bits that marks may take (none for a
  // 64-bit key).
  static int MarkBits(int keyBits) { return keyBits >= 63 ? 0 : 63 - keyBits; }
  int MarkBits() const { return MarkBits(mKeyBits); }

  size_t SlotOf(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> mShift); }
  void Prefetch(size_t slot) const { __builtin_prefetch(mSlots.data() + slot, 1); }
  // Changes whenever the keys move to other slots: slots taken before are
  // stale then.
  size_t Generation() const { return mGeneration; }

  // Adds the key with `marks` (bits above the key), or adds the marks to the
  // key held; true when the key was new. `slot` is SlotOf(key) taken in this
  // generation.
  bool InsertAt(size_t slot, uint64_t key, uint64_t marks) {
    if (key == kFree) return InsertFull();
    for (;; slot = (slot + 1) & mMask) {
      uint64_t& held = mSlots[slot];
      if (held == kFree) {
        held = key | marks;
        if (++mSize * 2 > mSlots.size()) Grow();
        return true;
      }
      if ((held & mKeyMask) == key) {
        held |= marks;
        return false;
      }
    }
  }
  bool Insert(uint64_t key, uint64_t marks) { return InsertAt(SlotOf(key), key, marks); }

  // The marks held with the key (bits above the key), 0 when it is absent.
  uint64_t MarksOf(uint64_t key) const {
    if (key == kFree) return 0;
    for (size_t slot = SlotOf(key);; slot = (slot + 1) & mMask) {
      const uint64_t held = mSlots[slot];
      if (held == kFree) return 0;
      if ((held & mKeyMask) == key) return held & ~mKeyMask;
    }
  }

  void Erase(uint64_t key);

  size_t Size() const { return mSize + (mHoldsFull ? 1 : 0); }
  size_t MemoryBytes() const { return mSlots.capacity() * sizeof(uint64_t); }

 private:
  static constexpr uint64_t kFree = UINT64_MAX;

  // Only a 64-bit key can be the free-slot word; it is held apart.
  bool InsertFull() {
    const bool added = !mHoldsFull;
    mHoldsFull = true;
    return added;
  }
  void Grow();

  std::vector<uint64_t> mSlots;
  size_t mMask = 0;
  uint32_t mShift = 64;
  int mKeyBits = 64;
  uint64_t mKeyMask = UINT64_MAX;
  size_t mSize = 0;
  size_t mGeneration = 0;
  bool mHoldsFull = false;
};
