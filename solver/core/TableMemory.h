#pragma once

#include <cstddef>

// Zeroed memory for a large table probed at random: mapped straight from the
// system, so the pages are zero without being written (and so not touched
// before use), and, where the system has them, asked for in huge pages,
// since a probe that misses the translation cache as well as the data cache
// costs twice the wait. Builds without mmap (the browser's) get plain zeroed
// memory.
class TableMemory {
 public:
  TableMemory() = default;
  explicit TableMemory(size_t bytes);
  ~TableMemory();
  TableMemory(TableMemory&& other) noexcept;
  TableMemory& operator=(TableMemory&& other) noexcept;
  TableMemory(const TableMemory&) = delete;
  TableMemory& operator=(const TableMemory&) = delete;

  // Whether tables made from now on ask for huge pages (the default); for
  // measuring what they bring.
  static void UseHugePages(bool use);

  void* Data() const { return mData; }
  size_t Bytes() const { return mBytes; }

 private:
  void Release();

  void* mData = nullptr;
  size_t mBytes = 0;
  // What was mapped, which is more than asked for when aligned to a huge page.
  void* mMapped = nullptr;
  size_t mMappedBytes = 0;
};
