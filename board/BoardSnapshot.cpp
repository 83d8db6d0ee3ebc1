#include "board/BoardSnapshot.h"

namespace DataOfBoard {

BoardSnapshot::BoardSnapshot(uint8_t row, uint8_t col) : mRow(row), mCol(col), mHasData(true) {
  if (Size() > kInlineCodes) mHeapCodes = std::make_unique<uint16_t[]>(Size());
}

int32_t BoardSnapshot::Hash() const {
  int32_t hash = mHash.load(std::memory_order_relaxed);
  if (hash != 0) return hash;
  hash = HashOfCodes(Data());
  mHash.store(hash, std::memory_order_relaxed);
  return hash;
}

bool BoardSnapshot::IsEqual(const BoardSnapshot& other) const {
  if (!mHasData || !other.mHasData) return false;
  return Hash() == other.Hash();
}

// The hash is defined over the text of the codes in decimal without
// separators: two accumulators take the characters alternately (a the 1st,
// 3rd, ...; b the 2nd, 4th, ...) as a = a * 33 ^ c, and the result is
// a + b * 1566083941, all in wrapping 32-bit arithmetic. Feeding each code's
// digits straight from the number gives the same characters in the same
// order, so no text is built.
int32_t BoardSnapshot::HashOfCodes(std::span<const uint16_t> codes) {
  uint32_t a = 5381;
  uint32_t b = 5381;
  bool nextIsA = true;
  auto feed = [&](uint32_t character) {
    if (nextIsA) {
      a = (a * 33) ^ character;
    } else {
      b = (b * 33) ^ character;
    }
    nextIsA = !nextIsA;
  };
  for (uint16_t code : codes) {
    if (code == 0) {
      feed('0');
      continue;
    }
    // A 16-bit number has at most five digits; collect them least
    // significant first, then feed them in reading order.
    char digits[5];
    int count = 0;
    for (uint32_t rest = code; rest != 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
    while (count > 0) feed(static_cast<uint32_t>(digits[--count]));
  }
  return static_cast<int32_t>(a + b * 1566083941u);
}

}  // namespace DataOfBoard
