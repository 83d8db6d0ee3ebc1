#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "data/tables/IdOrderedMap.h"

// The records of one table by id, in file order (see IdOrderedMap). It owns
// its records on the heap, so a pointer to a record stays valid while the map
// grows; only clear() ends them. Enumerating gives the records themselves.
template <typename T>
class StaticDataMap {
  using Entries = IdOrderedMap<std::unique_ptr<T>>;

 public:
  template <typename Value, typename Inner>
  class Iterator {
   public:
    explicit Iterator(Inner it) : mIt(it) {}
    Value& operator*() const { return *mIt->second; }
    Value* operator->() const { return mIt->second.get(); }
    Iterator& operator++() {
      ++mIt;
      return *this;
    }
    bool operator==(const Iterator& other) const { return mIt == other.mIt; }

   private:
    Inner mIt;
  };
  using iterator = Iterator<T, decltype(std::declval<Entries&>().begin())>;
  using const_iterator = Iterator<const T, decltype(std::declval<const Entries&>().begin())>;

  // Adds the record under its mID; false (and the record is dropped) when
  // the id is taken.
  bool Add(std::unique_ptr<T> record) {
    const uint16_t id = record->mID;
    return mEntries.Add(id, std::move(record));
  }

  T* Find(uint16_t id) {
    std::unique_ptr<T>* record = mEntries.Find(id);
    return record ? record->get() : nullptr;
  }
  const T* Find(uint16_t id) const { return const_cast<StaticDataMap*>(this)->Find(id); }
  bool Contains(uint16_t id) const { return mEntries.Contains(id); }

  size_t size() const { return mEntries.size(); }
  bool empty() const { return mEntries.empty(); }
  void clear() { mEntries.clear(); }

  iterator begin() { return iterator(mEntries.begin()); }
  iterator end() { return iterator(mEntries.end()); }
  const_iterator begin() const { return const_iterator(mEntries.begin()); }
  const_iterator end() const { return const_iterator(mEntries.end()); }

 private:
  Entries mEntries;
};
