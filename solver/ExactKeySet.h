#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/ExactStateCodec.h"

// A set of packed states: open addressing with linear probing over bare keys,
// at most 85 % full, of any capacity (not only powers of two), so that its
// memory follows the number of keys closely. 0 marks a free slot; the key 0
// itself is kept apart.
//
// Probing a large set is a wait for main memory; callers that insert many
// keys at once take the slots first (SlotOf), prefetch a few ahead and
// insert at the slots (InsertAt), after making room for all of them
// (Reserve), since growing moves every key.
template <typename Key>
class ExactKeySet {
 public:
  // Empties the set and gives it room for `expected` keys; the old slots are
  // freed first, so that the peak never holds both.
  void Reset(size_t expected) {
    std::vector<Key>().swap(mSlots);
    // Just full enough at `expected` keys: a caller that knows how many
    // keys come wastes no room.
    mSlots.assign(std::max<size_t>(1024, expected * 20 / 17 + 1), Key{0});
    mSize = 0;
    mHasZero = false;
    NotePeak(0);
  }

  // Room for `count` keys in all without growing in between.
  void Reserve(size_t count) {
    if (!HasRoomFor(count)) Grow(count);
  }
  // Whether `count` keys in all fit without growing.
  bool HasRoomFor(size_t count) const { return count * 20 <= mSlots.size() * 17; }

  size_t SlotOf(Key key) const {
    uint64_t h = static_cast<uint64_t>(key) ^ static_cast<uint64_t>(key >> 32 >> 32) * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    __extension__ using Wide = unsigned __int128;
    return static_cast<size_t>((static_cast<Wide>(h) * mSlots.size()) >> 64);
  }
  void Prefetch(size_t slot) const { __builtin_prefetch(mSlots.data() + slot, 1); }

  // True when the key was new; `slot` is SlotOf(key) taken since the last
  // Reset, Reserve or growth.
  bool InsertAt(size_t slot, Key key) {
    if (key == 0) {
      const bool added = !mHasZero;
      mHasZero = true;
      return added;
    }
    const size_t count = mSlots.size();
    Key* const slots = mSlots.data();
    for (;;) {
      const Key held = slots[slot];
      if (held == key) return false;
      if (held == 0) {
        slots[slot] = key;
        ++mSize;
        if (mSize * 20 > count * 17) Grow(mSize + 1);
        return true;
      }
      if (++slot == count) slot = 0;
    }
  }
  bool Insert(Key key) { return InsertAt(SlotOf(key), key); }

  bool Contains(Key key) const {
    if (key == 0) return mHasZero;
    for (size_t slot = SlotOf(key);;) {
      const Key held = mSlots[slot];
      if (held == key) return true;
      if (held == 0) return false;
      if (++slot == mSlots.size()) slot = 0;
    }
  }

  size_t Size() const { return mSize + (mHasZero ? 1 : 0); }
  size_t MemoryBytes() const { return mSlots.capacity() * sizeof(Key); }
  // The most bytes held at once since construction, growth included (the
  // old and the new slots live side by side while keys move).
  size_t PeakBytes() const { return mPeakBytes; }

 private:
  static size_t CapacityFor(size_t count) { return std::max<size_t>(1024, count + count / 2); }

  void Grow(size_t count) {
    std::vector<Key> old(CapacityFor(count), Key{0});
    old.swap(mSlots);
    NotePeak(old.capacity() * sizeof(Key));
    const size_t capacity = mSlots.size();
    for (const Key key : old) {
      if (key == 0) continue;
      size_t slot = SlotOf(key);
      while (mSlots[slot] != 0) {
        if (++slot == capacity) slot = 0;
      }
      mSlots[slot] = key;
    }
  }
  void NotePeak(size_t extra) { mPeakBytes = std::max(mPeakBytes, MemoryBytes() + extra); }

  std::vector<Key> mSlots = std::vector<Key>(1024, Key{0});
  size_t mSize = 0;
  bool mHasZero = false;
  size_t mPeakBytes = 0;
};
