#pragma once

#include <cstdint>
#include <string>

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
};
