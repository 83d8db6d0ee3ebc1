#include "engine/io/Utf8.h"

#include <cstdint>

namespace Engine {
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

// The character at text[i]: its code point and its length in bytes (1 with
// U+FFFD for a byte that starts no well-formed sequence).
size_t Next(std::string_view text, size_t i, char32_t& code) {
  const int length = SequenceLength(static_cast<uint8_t>(text[i]), code);
  bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
  for (int k = 1; ok && k < length; ++k) {
    const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
    ok = (next & 0xC0) == 0x80;
    code = (code << 6) | (next & 0x3Fu);
  }
  if (!ok) {
    code = U'\uFFFD';
    return 1;
  }
  return static_cast<size_t>(length);
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    i += Next(text, i, code);
    out.push_back(code);
  }
  return out;
}

std::vector<std::string_view> Utf8::Characters(std::string_view text) {
  std::vector<std::string_view> out;
  char32_t code = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t length = Next(text, i, code);
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace Engine
