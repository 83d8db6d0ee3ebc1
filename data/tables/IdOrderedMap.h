#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

// A map from 16-bit id to value that enumerates in insertion order: the
// tables keep file order (the string lookup by reference name depends on
// it), and the catalogue's trees are walked in table order, which is the
// order the menus show and the order in which thresholds are examined.
template <typename V>
class IdOrderedMap {
 public:
  using Entry = std::pair<uint16_t, V>;

  // Adds the value under the id; false (and nothing changes) when the id is taken.
  bool Add(uint16_t id, V value) {
    if (!mIndex.emplace(id, mEntries.size()).second) return false;
    mEntries.emplace_back(id, std::move(value));
    return true;
  }

  // The value of the id, or null.
  V* Find(uint16_t id) {
    auto it = mIndex.find(id);
    return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
  }
  const V* Find(uint16_t id) const { return const_cast<IdOrderedMap*>(this)->Find(id); }
  bool Contains(uint16_t id) const { return mIndex.count(id) != 0; }

  size_t size() const { return mEntries.size(); }
  bool empty() const { return mEntries.empty(); }
  void clear() {
    mEntries.clear();
    mIndex.clear();
  }

  auto begin() { return mEntries.begin(); }
  auto end() { return mEntries.end(); }
  auto begin() const { return mEntries.begin(); }
  auto end() const { return mEntries.end(); }

 private:
  std::vector<Entry> mEntries;
  std::unordered_map<uint16_t, size_t> mIndex;
};
