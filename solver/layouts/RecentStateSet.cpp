#include "solver/layouts/RecentStateSet.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kSmallest = 1024;

}  // namespace

void RecentStateSet::Reset(int keyBits, size_t expected) {
  mKeyBits = keyBits;
  mKeyMask = keyBits >= 64 ? UINT64_MAX : (uint64_t{1} << keyBits) - 1;
  const size_t slots = std::bit_ceil(std::max(kSmallest, expected * 2 + 1));
  // A table of the right size is kept, so a run of small searches does not
  // allocate every time.
  if (slots != mSlots.size()) std::vector<uint64_t>().swap(mSlots);
  mSlots.assign(slots, kFree);
  mMask = slots - 1;
  mShift = static_cast<uint32_t>(64 - std::countr_zero(slots));
  mSize = 0;
  mHoldsFull = false;
  ++mGeneration;
}

void RecentStateSet::Erase(uint64_t key) {
  if (key == kFree) {
    mHoldsFull = false;
    return;
  }
  size_t hole = SlotOf(key);
  for (;; hole = (hole + 1) & mMask) {
    if (mSlots[hole] == kFree) return;
    if ((mSlots[hole] & mKeyMask) == key) break;
  }
  // A key after the hole moves into it unless its home lies after the hole
  // (cyclically, up to where the key is): a search for it would stop at the
  // hole otherwise.
  for (size_t at = (hole + 1) & mMask; mSlots[at] != kFree; at = (at + 1) & mMask) {
    const size_t home = SlotOf(mSlots[at] & mKeyMask);
    if (((at - home) & mMask) < ((at - hole) & mMask)) continue;
    mSlots[hole] = mSlots[at];
    hole = at;
  }
  mSlots[hole] = kFree;
  --mSize;
}

void RecentStateSet::Grow() {
  std::vector<uint64_t> old(mSlots.size() * 2, kFree);
  old.swap(mSlots);
  mMask = mSlots.size() - 1;
  --mShift;
  ++mGeneration;
  for (const uint64_t held : old) {
    if (held == kFree) continue;
    size_t slot = SlotOf(held & mKeyMask);
    while (mSlots[slot] != kFree) slot = (slot + 1) & mMask;
    mSlots[slot] = held;
  }
}
