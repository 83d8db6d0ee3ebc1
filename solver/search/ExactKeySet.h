#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "solver/core/ExactStateCodec.h"
#include "solver/core/TableMemory.h"

// A set of packed states: open addressing with linear probing over bare keys,
// at most 85 % full, of any capacity (not only powers of two), so that its
// memory follows the number of keys closely. 0 marks a free slot; the key 0
// itself is kept apart.
//
// Probing a large set is a wait for main memory; callers that insert or
// erase many keys at once take the slots first (SlotOf), prefetch a few
// ahead and work at the slots (InsertAt, EraseAt), after making room for all
// of them (HasRoomFor, Reset), since growing moves every key.
//
// Erasing shifts the keys after the erased one back towards their home
// slots, so no tombstones are left and a search stays as short as if the
// erased key had never been inserted.
template <typename Key>
class ExactKeySet {
 public:
  ExactKeySet() { Reset(0); }

  // Empties the set and gives it room for `expected` keys. A table of the
  // right size is kept and cleared; otherwise the old one is freed before
  // the new one is made, so that the peak never holds both.
  void Reset(size_t expected) {
    // Just full enough at `expected` keys: a caller that knows how many
    // keys come wastes no room.
    const size_t capacity = std::max<size_t>(1024, expected * 20 / 17 + 1);
    if (capacity == mCapacity) {
      std::memset(mSlots, 0, mCapacity * sizeof(Key));
    } else {
      Allocate(capacity);
    }
    mSize = 0;
    mHasZero = false;
    NotePeak(0);
  }

  // Whether `count` keys in all fit without growing.
  bool HasRoomFor(size_t count) const { return count * 20 <= mCapacity * 17; }

  size_t SlotOf(Key key) const {
    uint64_t h = static_cast<uint64_t>(key) ^ static_cast<uint64_t>(key >> 32 >> 32) * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    __extension__ using Wide = unsigned __int128;
    return static_cast<size_t>((static_cast<Wide>(h) * mCapacity) >> 64);
  }
  void Prefetch(size_t slot) const { __builtin_prefetch(mSlots + slot, 1); }

  // True when the key was new; `slot` is SlotOf(key) taken since the last
  // Reset or growth.
  bool InsertAt(size_t slot, Key key) {
    if (key == 0) {
      const bool added = !mHasZero;
      mHasZero = true;
      return added;
    }
    Key* const slots = mSlots;
    for (;;) {
      const Key held = slots[slot];
      if (held == key) return false;
      if (held == 0) {
        slots[slot] = key;
        ++mSize;
        if (mSize * 20 > mCapacity * 17) Grow(mSize + 1);
        return true;
      }
      if (++slot == mCapacity) slot = 0;
    }
  }
  bool Insert(Key key) { return InsertAt(SlotOf(key), key); }

  // Removes the key if present; `slot` as for InsertAt.
  void EraseAt(size_t slot, Key key) {
    if (key == 0) {
      mHasZero = false;
      return;
    }
    Key* const slots = mSlots;
    for (;; slot = Next(slot)) {
      if (slots[slot] == 0) return;
      if (slots[slot] == key) break;
    }
    // Every key after the hole up to the next free slot stays only if its
    // home lies cyclically after the hole and no later than where it is;
    // otherwise a search for it would stop at the hole, so it moves there.
    size_t hole = slot;
    for (size_t at = Next(hole); slots[at] != 0; at = Next(at)) {
      const size_t home = SlotOf(slots[at]);
      const bool stays = hole < at ? (hole < home && home <= at) : (hole < home || home <= at);
      if (stays) continue;
      slots[hole] = slots[at];
      hole = at;
    }
    slots[hole] = 0;
    --mSize;
  }
  void Erase(Key key) { EraseAt(SlotOf(key), key); }

  bool Contains(Key key) const {
    if (key == 0) return mHasZero;
    for (size_t slot = SlotOf(key);; slot = Next(slot)) {
      const Key held = mSlots[slot];
      if (held == key) return true;
      if (held == 0) return false;
    }
  }

  size_t Size() const { return mSize + (mHasZero ? 1 : 0); }
  size_t MemoryBytes() const { return mCapacity * sizeof(Key); }
  // The most bytes held at once since construction, growth included (the
  // old and the new slots live side by side while keys move).
  size_t PeakBytes() const { return mPeakBytes; }

 private:
  size_t Next(size_t slot) const { return slot + 1 == mCapacity ? 0 : slot + 1; }

  void Allocate(size_t capacity) {
    mMemory = TableMemory();
    mMemory = TableMemory(capacity * sizeof(Key));
    mSlots = static_cast<Key*>(mMemory.Data());
    mCapacity = capacity;
  }

  void Grow(size_t count) {
    TableMemory old = std::move(mMemory);
    const Key* const oldSlots = mSlots;
    const size_t oldCapacity = mCapacity;
    mMemory = TableMemory(std::max<size_t>(1024, count + count / 2) * sizeof(Key));
    mSlots = static_cast<Key*>(mMemory.Data());
    mCapacity = mMemory.Bytes() / sizeof(Key);
    NotePeak(oldCapacity * sizeof(Key));
    for (size_t i = 0; i < oldCapacity; ++i) {
      const Key key = oldSlots[i];
      if (key == 0) continue;
      size_t slot = SlotOf(key);
      while (mSlots[slot] != 0) slot = Next(slot);
      mSlots[slot] = key;
    }
  }
  void NotePeak(size_t extra) { mPeakBytes = std::max(mPeakBytes, MemoryBytes() + extra); }

  TableMemory mMemory;
  Key* mSlots = nullptr;
  size_t mCapacity = 0;
  size_t mSize = 0;
  bool mHasZero = false;
  size_t mPeakBytes = 0;
};
