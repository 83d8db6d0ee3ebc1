/*
 * Finds a pack's position by comparing addresses along its category's owning list.
 */
#include "data/catalogue/Pack.h"

#include "data/catalogue/Category.h"

int Pack::IndexInCategory() const {
  const auto& packs = mCategory->mPackList;
  for (size_t i = 0; i < packs.size(); ++i) {
    if (packs[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}
