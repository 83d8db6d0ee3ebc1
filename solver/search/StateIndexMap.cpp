/*
 * Numbers keys in order of first insertion, using linear probing from the slot that the top bits
 * of the multiplied key select. A free slot is marked by its index, so 0 is an ordinary key. The
 * slot count stays a power of two and mShift must follow it, as Grow does by lowering it by one
 * per doubling.
 */
#include "solver/search/StateIndexMap.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kSmallest = 1024;

}  // namespace

StateIndexMap::StateIndexMap(size_t expected) {
  // 3000 expected keys give 4001, rounded up to 4096 slots, which hold them without growing.
  const size_t slots = std::bit_ceil(std::max(kSmallest, expected * 4 / 3 + 1));
  mSlots.assign(slots, Slot::Of(0, kNone));
  mShift = static_cast<uint32_t>(64 - std::countr_zero(slots));
}

void StateIndexMap::Clear() {
  std::fill(mSlots.begin(), mSlots.end(), Slot::Of(0, kNone));
  mSize = 0;
}

StateIndexMap::Found StateIndexMap::Insert(uint64_t key) {
  const size_t mask = mSlots.size() - 1;
  for (size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
    Slot& held = mSlots[slot];
    if (held.index == kNone) {
      held = Slot::Of(key, static_cast<uint32_t>(mSize));
      // Copied out first, because Grow replaces the storage `held` refers to.
      const Found found{held.index, true};
      if (++mSize * 4 > mSlots.size() * 3) Grow();
      return found;
    }
    if (held.Key() == key) return {held.index, false};
  }
}

uint32_t StateIndexMap::Find(uint64_t key) const {
  const size_t mask = mSlots.size() - 1;
  for (size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
    const Slot& held = mSlots[slot];
    if (held.index == kNone) return kNone;
    if (held.Key() == key) return held.index;
  }
}

void StateIndexMap::Grow() {
  std::vector<Slot> old(mSlots.size() * 2, Slot::Of(0, kNone));
  old.swap(mSlots);
  --mShift;
  const size_t mask = mSlots.size() - 1;
  for (const Slot& held : old) {
    if (held.index == kNone) continue;
    size_t slot = SlotOf(held.Key());
    while (mSlots[slot].index != kNone) slot = (slot + 1) & mask;
    mSlots[slot] = held;
  }
}
