#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Category;

// The top level of the catalogue: its categories in order of first
// appearance in the pack table.
class GroupType {
 public:
  GroupType(uint16_t groupTypeID, std::string name) : mGroupTypeID(groupTypeID), mName(std::move(name)) {}

  // Appends unless the category is in the list already.
  void AddCategory(Category* category);
  // The first category of the list with that id, or null.
  Category* GetCategory(uint16_t categoryID) const;

  uint16_t mGroupTypeID;
  std::string mName;
  std::vector<Category*> mCategoryList;
};
