/*
 * Allocates on one of two paths, mmap on Linux from 2 MiB up and calloc otherwise, with a non-null
 * mMapped marking the mapped one so that Release, shared by the destructor and move assignment,
 * frees the block the matching way.
 */
#include "solver/core/TableMemory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

[[maybe_unused]] constexpr size_t kHugePage = size_t{2} << 20;
[[maybe_unused]] std::atomic<bool> sHugePages{true};

}  // namespace

TableMemory::TableMemory(size_t bytes) : mBytes(bytes) {
  if (bytes == 0) return;
#if defined(__linux__)
  if (bytes >= kHugePage) {
    // Huge pages need an aligned start: map one huge page more and use the
    // aligned part.
    mMappedBytes = bytes + kHugePage;
    mMapped = mmap(nullptr, mMappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mMapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mMapped);
    // Rounds up to the next 2 MiB boundary: a start of 0x300000 gives 0x400000, and an aligned
    // start stays put. The shift is less than 2 MiB, so the extra page leaves room for all the
    // bytes.
    const uintptr_t aligned = (start + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
    mData = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
    // Only advice: a system without huge pages keeps small ones.
    if (sHugePages.load(std::memory_order_relaxed)) madvise(mData, bytes, MADV_HUGEPAGE);
#endif
    return;
  }
#endif
  mData = std::calloc(bytes, 1);
  if (!mData) throw std::bad_alloc();
}

void TableMemory::UseHugePages(bool use) { sHugePages.store(use, std::memory_order_relaxed); }

TableMemory::~TableMemory() { Release(); }

TableMemory::TableMemory(TableMemory&& other) noexcept
    : mData(std::exchange(other.mData, nullptr)),
      mBytes(std::exchange(other.mBytes, 0)),
      mMapped(std::exchange(other.mMapped, nullptr)),
      mMappedBytes(std::exchange(other.mMappedBytes, 0)) {}

TableMemory& TableMemory::operator=(TableMemory&& other) noexcept {
  if (this != &other) {
    // The old block has to go before its pointers are overwritten; the self check keeps this from
    // freeing the block being moved.
    Release();
    mData = std::exchange(other.mData, nullptr);
    mBytes = std::exchange(other.mBytes, 0);
    mMapped = std::exchange(other.mMapped, nullptr);
    mMappedBytes = std::exchange(other.mMappedBytes, 0);
  }
  return *this;
}

void TableMemory::Release() {
#if defined(__linux__)
  if (mMapped) {
    // Unmaps from the address mmap returned, since mData may lie further in.
    munmap(mMapped, mMappedBytes);
    mMapped = nullptr;
    mData = nullptr;
    return;
  }
#endif
  std::free(mData);
  mData = nullptr;
}
