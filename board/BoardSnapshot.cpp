#include "board/BoardSnapshot.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace DataOfBoard {

BoardSnapshot::BoardSnapshot(uint8_t row, uint8_t col) : mRow(row), mCol(col), mHasData(true) {
  if (Size() > kInlineCodes) {
    mHeapCodes = std::make_unique<uint16_t[]>(Size());
  } else {
    std::fill_n(mInlineCodes.begin(), Size(), uint16_t{0});
  }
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

namespace {

// "00" to "99", the first digit in the low byte.
constexpr std::array<uint16_t, 100> kTwoDigits = [] {
  std::array<uint16_t, 100> table{};
  for (int i = 0; i < 100; ++i) table[i] = static_cast<uint16_t>(('0' + i / 10) | (('0' + i % 10) << 8));
  return table;
}();

// Writes the decimal digits of a code at `out` (8 bytes of room), most
// significant first, and returns how many there are. Free of branches: the
// codes of a board mix empty cells and blocks unpredictably.
size_t WriteDecimal(uint32_t code, char* out) {
  uint32_t hundreds = code / 100;
  uint32_t tenThousands = hundreds / 100;
  uint64_t padded = ('0' + tenThousands) | (static_cast<uint64_t>(kTwoDigits[hundreds - tenThousands * 100]) << 8) |
                    (static_cast<uint64_t>(kTwoDigits[code - hundreds * 100]) << 24);
  size_t digits = 1 + (code >= 10) + (code >= 100) + (code >= 1000) + (code >= 10000);
  padded >>= (5 - digits) * 8;  // drop the leading zeros
  std::memcpy(out, &padded, sizeof padded);
  return digits;
}

}  // namespace

// The hash is defined over the text of the codes in decimal without
// separators: two accumulators take the characters alternately (a the 1st,
// 3rd, ...; b the 2nd, 4th, ...) as a = a * 33 ^ c, and the result is
// a + b * 1566083941, all in wrapping 32-bit arithmetic. The digits are
// written into a buffer on the stack, a chunk at a time, and hashed in pairs;
// an odd character left at the end of a chunk opens the next one, so the
// characters reach the accumulators in the order of the text.
int32_t BoardSnapshot::HashOfCodes(std::span<const uint16_t> codes) {
  constexpr size_t kChunk = 256;
  char text[kChunk + 16];
  size_t length = 0;
  uint32_t a = 5381;
  uint32_t b = 5381;
  auto hashPairs = [&] {
    size_t even = length & ~size_t{1};
    for (size_t i = 0; i < even; i += 2) {
      a = (a * 33) ^ static_cast<uint32_t>(text[i]);
      b = (b * 33) ^ static_cast<uint32_t>(text[i + 1]);
    }
    if (length != even) text[0] = text[even];
    length -= even;
  };
  for (uint16_t code : codes) {
    length += WriteDecimal(code, text + length);
    if (length >= kChunk) hashPairs();
  }
  hashPairs();
  if (length == 1) a = (a * 33) ^ static_cast<uint32_t>(text[0]);
  return static_cast<int32_t>(a + b * 1566083941u);
}

}  // namespace DataOfBoard
