#include "services/helpers/Utf8.h"

#include <cstdint>

namespace {

// The length of the sequence a lead byte starts and its payload bits; 0 for
// a byte that cannot start one.
int SequenceLength(uint8_t lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1Fu, 2;
  if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0Fu, 3;
  if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07u, 4;
  return 0;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t code = 0;
    const int length = SequenceLength(static_cast<uint8_t>(text[i]), code);
    bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<size_t>(length);
  }
  return out;
}
