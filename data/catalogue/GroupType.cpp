/*
 * Keeps borrowed category pointers in insertion order and searches them linearly.
 */
#include "data/catalogue/GroupType.h"

#include <algorithm>

#include "data/catalogue/Category.h"

void GroupType::AddCategory(Category* category) {
  // Compares pointers, not ids, so the same object cannot enter twice.
  if (std::find(mCategoryList.begin(), mCategoryList.end(), category) == mCategoryList.end()) {
    mCategoryList.push_back(category);
  }
}

Category* GroupType::GetCategory(uint16_t categoryID) const {
  for (Category* category : mCategoryList) {
    if (category->mCategoryID == categoryID) return category;
  }
  return nullptr;
}
