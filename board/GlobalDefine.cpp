/*
 * Turns enumeration values into text through tables indexed by the raw value, so the entries must
 * stay in the order of the enumerators; TypeOfToken searches the same token table backwards.
 */
#include "board/GlobalDefine.h"

#include <array>

namespace {

template <size_t N, typename E>
std::string NameOf(const std::array<const char*, N>& names, E value) {
  auto index = static_cast<size_t>(value);
  return index < N ? names[index] : std::to_string(index);
}

}  // namespace

std::string GlobalDefine::Name(EBlockType type) {
  static constexpr std::array<const char*, 9> kNames = {"None", "H_2", "H_3",  "H_4", "V_2",
                                                        "V_3",  "V_4", "SQ_2", "Max"};
  return NameOf(kNames, type);
}

std::string GlobalDefine::Name(EBoardType type) {
  static constexpr std::array<const char*, 4> kNames = {"Board_5", "Board_6", "Board_7", "Board_8"};
  return NameOf(kNames, type);
}

std::string GlobalDefine::Name(EMoveDir dir) {
  static constexpr std::array<const char*, 5> kNames = {"Left", "Right", "Up", "Down", "None"};
  return NameOf(kNames, dir);
}

std::string_view GlobalDefine::Token(EBlockType type) {
  // The empty first entry keeps "h2" at index 1, the value of H_2, and so on up to "sq2" at 7.
  static constexpr std::array<std::string_view, 9> kTokens = {"", "h2", "h3", "h4", "v2", "v3", "v4", "sq2", ""};
  const auto index = static_cast<size_t>(type);
  return index < kTokens.size() ? kTokens[index] : std::string_view();
}

std::optional<GlobalDefine::EBlockType> GlobalDefine::TypeOfToken(std::string_view token) {
  // kBlockTypes leaves out None and Max, so an empty token finds no type instead of matching their
  // empty entries.
  for (EBlockType type : kBlockTypes) {
    if (Token(type) == token) return type;
  }
  return std::nullopt;
}
