#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// A map from 16-bit record id to record that enumerates in insertion order
// (file order: the string lookup by reference name depends on it). It owns
// its records on the heap, so a pointer to a record stays valid while the map
// grows; only clear() ends them.
template <typename T>
class StaticDataMap {
 public:
  template <typename Value, typename Inner>
  class Iterator {
   public:
    explicit Iterator(Inner it) : mIt(it) {}
    Value& operator*() const { return **mIt; }
    Value* operator->() const { return mIt->get(); }
    Iterator& operator++() {
      ++mIt;
      return *this;
    }
    bool operator==(const Iterator& other) const { return mIt == other.mIt; }

   private:
    Inner mIt;
  };
  using iterator = Iterator<T, typename std::vector<std::unique_ptr<T>>::iterator>;
  using const_iterator = Iterator<const T, typename std::vector<std::unique_ptr<T>>::const_iterator>;

  // Adds the record under its mID; false (and the record is dropped) when
  // the id is taken.
  bool Add(std::unique_ptr<T> record) {
    if (!mIndex.emplace(record->mID, mRecords.size()).second) return false;
    mRecords.push_back(std::move(record));
    return true;
  }

  T* Find(uint16_t id) {
    auto it = mIndex.find(id);
    return it == mIndex.end() ? nullptr : mRecords[it->second].get();
  }
  const T* Find(uint16_t id) const { return const_cast<StaticDataMap*>(this)->Find(id); }
  bool Contains(uint16_t id) const { return mIndex.count(id) != 0; }

  size_t size() const { return mRecords.size(); }
  bool empty() const { return mRecords.empty(); }
  void clear() {
    mRecords.clear();
    mIndex.clear();
  }

  iterator begin() { return iterator(mRecords.begin()); }
  iterator end() { return iterator(mRecords.end()); }
  const_iterator begin() const { return const_iterator(mRecords.begin()); }
  const_iterator end() const { return const_iterator(mRecords.end()); }

 private:
  std::vector<std::unique_ptr<T>> mRecords;
  std::unordered_map<uint16_t, size_t> mIndex;
};
