#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a level file without a solution, cell by cell, for boards the
// board model would never build: any size, any code in any cell.
struct RawCell {
  int row;
  int col;
  uint16_t code;  // block id << 8 | red << 7 | type
};

inline std::string RawLevel(uint8_t rows, uint8_t cols, const std::vector<RawCell>& cells) {
  std::vector<uint16_t> codes(static_cast<size_t>(rows) * cols, 0);
  for (const RawCell& cell : cells) codes[static_cast<size_t>(cell.row) * cols + cell.col] = cell.code;
  std::string bytes = {static_cast<char>(rows), static_cast<char>(cols)};
  for (const uint16_t code : codes) {
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>(code >> 8);
  }
  return bytes + '\0';
}

// Boards a level file can say but no game can hold, each with the reason the
// reader gives, and a sound 6x6 board beside them. Block 1 is a red H_2 in
// the exit row unless the case is about the red block.
struct MalformedLevel {
  const char* name;
  std::string bytes;
  const char* problem;
};

inline std::vector<MalformedLevel> MalformedLevels() {
  const RawCell red1{2, 0, 0x0181}, red2{2, 1, 0x0181};
  return {
      {"empty", RawLevel(0, 0, {}), "the board is 0x0; a level board is square, 5 to 8 cells a side"},
      {"huge", RawLevel(255, 255, {}), "the board is 255x255; a level board is square, 5 to 8 cells a side"},
      {"four", RawLevel(4, 4, {{1, 0, 0x0181}, {1, 1, 0x0181}}), "the board is 4x4; a level board is square, 5 to 8 cells a side"},
      {"oblong", RawLevel(6, 7, {red1, red2}), "the board is 6x7; a level board is square, 5 to 8 cells a side"},
      {"no red", RawLevel(6, 6, {{1, 4, 0x0104}, {2, 4, 0x0104}}), "the board has no red block"},
      {"two reds", RawLevel(6, 6, {red1, red2, {4, 0, 0x0281}, {4, 1, 0x0281}}),
       "the board has 2 red blocks (blocks 1, 2); a level has one"},
      {"across", RawLevel(6, 6, {red1, red2, {0, 3, 0x0201}, {1, 3, 0x0201}}),
       "block 2 (H_2) has 2 cells that do not form its shape"},
      {"split", RawLevel(6, 6, {red1, red2, {0, 1, 0x0202}, {0, 2, 0x0202}, {0, 4, 0x0202}}),
       "block 2 (H_3) has 3 cells that do not form its shape"},
      {"five long", RawLevel(6, 6, {red1, red2, {0, 5, 0x0206}, {1, 5, 0x0206}, {2, 5, 0x0206}, {3, 5, 0x0206},
                                    {4, 5, 0x0206}}),
       "block 2 (V_4) has 5 cells that do not form its shape"},
      {"no type", RawLevel(6, 6, {red1, red2, {0, 0, 0x0200}}), "block 2 has no block type (None)"},
      {"bad type", RawLevel(6, 6, {red1, red2, {0, 0, 0x0209}}), "block 2 has no block type (9)"},
  };
}
