/*
 * Keeps a set of hashes by linear probing, with 0 held in a flag since it marks a free slot. At
 * least half the slots stay free, which is what ends the probe loops for a missing key. Nothing is
 * ever removed, so a free slot proves absence.
 */
#include "solver/search/VisitedHashSet.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kSmallest = 1024;

}  // namespace

VisitedHashSet::VisitedHashSet(size_t expected) {
  const size_t slots = std::bit_ceil(std::max(kSmallest, expected * 2));
  mSlots.assign(slots, 0);
  mShift = static_cast<uint32_t>(32 - std::countr_zero(slots));
}

bool VisitedHashSet::Insert(int32_t hash) {
  const auto key = static_cast<uint32_t>(hash);
  if (key == 0) {
    const bool added = !mHasZero;
    mHasZero = true;
    return added;
  }
  const size_t mask = mSlots.size() - 1;
  for (size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
    const uint32_t held = mSlots[slot];
    if (held == key) return false;
    if (held == 0) {
      mSlots[slot] = key;
      // In 1024 slots the 513th nonzero key triggers the doubling; the flag for 0 takes no slot
      // and does not count.
      if (++mSize * 2 > mSlots.size()) Grow();
      return true;
    }
  }
}

bool VisitedHashSet::Contains(int32_t hash) const {
  const auto key = static_cast<uint32_t>(hash);
  if (key == 0) return mHasZero;
  const size_t mask = mSlots.size() - 1;
  for (size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
    const uint32_t held = mSlots[slot];
    if (held == key) return true;
    if (held == 0) return false;
  }
}

void VisitedHashSet::Grow() {
  std::vector<uint32_t> old(mSlots.size() * 2, 0);
  old.swap(mSlots);
  --mShift;
  const size_t mask = mSlots.size() - 1;
  for (uint32_t key : old) {
    if (key == 0) continue;
    // Old keys are distinct, so only a free slot is looked for.
    size_t slot = SlotOf(key);
    while (mSlots[slot] != 0) slot = (slot + 1) & mask;
    mSlots[slot] = key;
  }
}
