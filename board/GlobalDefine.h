#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The enumerations shared by the whole game. Each is stored in one byte
// because level files and snapshots carry the raw values.
struct GlobalDefine {
  enum class EBlockType : uint8_t { None = 0, H_2 = 1, H_3 = 2, H_4 = 3, V_2 = 4, V_3 = 5, V_4 = 6, SQ_2 = 7, Max = 8 };

  // A board type of value n is a square of n + 5 rows and columns.
  enum class EBoardType : uint8_t { Board_5 = 0, Board_6 = 1, Board_7 = 2, Board_8 = 3 };

  enum class EMoveDir : uint8_t { Left = 0, Right = 1, Up = 2, Down = 3, None = 4 };

  // The enumerator's name ("H_2", "Left"); a value read from a damaged file
  // that names no enumerator comes out as its decimal number.
  static std::string Name(EBlockType type);
  static std::string Name(EBoardType type);
  static std::string Name(EMoveDir dir);

  // The block types a board is made of, in the order of their tokens.
  static constexpr std::array<EBlockType, 7> kBlockTypes = {EBlockType::H_2, EBlockType::H_3, EBlockType::H_4,
                                                            EBlockType::V_2, EBlockType::V_3, EBlockType::V_4,
                                                            EBlockType::SQ_2};
  // The short name of a block type in the level table's allowed types, the
  // tools' options and their reports ("h2", "v3", "sq2"); empty for None,
  // Max and a value that names no type.
  static std::string_view Token(EBlockType type);
  // The block type a token names, or none.
  static std::optional<EBlockType> TypeOfToken(std::string_view token);
};
