/*
 * Packs a board into a short text and unpacks it again. After a version character and one
 * character for each side length come 4-bit groups, one for each empty cell or block met in
 * reading order, cut into 6-bit characters. Encode and Decode must walk the cells in the same
 * order and skip the cells of blocks already met, or the groups would land on the wrong cells.
 */
#include "board/PuzzleCode.h"

#include <vector>

#include "board/BlockTemplate.h"

namespace DataOfBoard {

namespace {

using EBlockType = GlobalDefine::EBlockType;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// The bit above the block types, which run from 1 to 7, so type and flag fit in 4 bits: a red H_2
// is 9.
constexpr int kRedFlag = 8;

int ValueOf(char c) {
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

std::string PuzzleCode::Encode(const BoardData& board) {
  const int rows = board.Row(), cols = board.Col();
  // Each side is written as one character, whose highest value is 63.
  if (rows < 1 || cols < 1 || rows > 63 || cols > 63) return {};
  std::vector<int> groups;
  std::vector<bool> covered(static_cast<size_t>(rows * cols), false);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (covered[static_cast<size_t>(r * cols + c)]) continue;
      const BlockData* block = board.GetBlockContainsCell(r, c);
      if (!block) {
        groups.push_back(0);
        continue;
      }
      // A block's top-left cell is the first of its cells in reading order.
      groups.push_back(static_cast<int>(block->Type()) + (block->IsRed() ? kRedFlag : 0));
      for (const CellData* cell : block->Cells()) covered[static_cast<size_t>(cell->mRow * cols + cell->mCol)] = true;
    }
  }
  while (!groups.empty() && groups.back() == 0) groups.pop_back();
  std::string code{kVersion, kAlphabet[static_cast<size_t>(rows)], kAlphabet[static_cast<size_t>(cols)]};
  uint32_t bits = 0;
  int count = 0;
  for (int group : groups) {
    // Groups 9 and 1 are the bits 1001 0001: the first six, 100100, give 36 or 'k', and the
    // remaining 01 is padded below to 010000, 16 or 'Q'. Older bits stay in the word, but the mask
    // drops them.
    bits = (bits << 4) | static_cast<uint32_t>(group);
    count += 4;
    while (count >= 6) {
      count -= 6;
      code += kAlphabet[(bits >> count) & 63];
    }
  }
  if (count > 0) code += kAlphabet[(bits << (6 - count)) & 63];
  return code;
}

std::unique_ptr<BoardData> PuzzleCode::Decode(std::string_view code, std::string* error) {
  // The length test also guarantees that both side values exist when they are read below.
  if (code.size() < 3 || code[0] != kVersion) {
    Fail(error, "not a puzzle code");
    return nullptr;
  }
  std::vector<int> values;
  for (char c : code.substr(1)) {
    const int value = ValueOf(c);
    if (value < 0) {
      Fail(error, std::string("a puzzle code has only letters, digits, - and _, not '") + c + "'");
      return nullptr;
    }
    values.push_back(value);
  }
  const int rows = values[0], cols = values[1];
  if (rows != cols || rows < 5 || rows > 8) {
    Fail(error, "the board must be square, 5 to 8 cells a side");
    return nullptr;
  }
  std::vector<int> groups;
  uint32_t bits = 0;
  int count = 0;
  for (size_t i = 2; i < values.size(); ++i) {
    // The reverse of the packing: "kQ" gives 9, 1 and a 0 made of padding.
    bits = (bits << 6) | static_cast<uint32_t>(values[i]);
    count += 6;
    while (count >= 4) {
      count -= 4;
      groups.push_back(static_cast<int>((bits >> count) & 15));
    }
  }
  auto board = std::make_unique<BoardData>(static_cast<uint8_t>(rows), static_cast<uint8_t>(cols));
  size_t next = 0;
  int reds = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // A cell filled by an earlier block has no group of its own, so it must not advance next.
      if (!board->IsCellAvailableAndEmpty(r, c)) continue;
      // Encode drops the zero groups at the end, so missing ones are read as empty cells.
      const int group = next < groups.size() ? groups[next] : 0;
      ++next;
      if (group == 0) continue;
      const int type = group & (kRedFlag - 1);
      const bool red = (group & kRedFlag) != 0;
      // Only the red flag is set here, a group of 8, since 0 was handled above.
      if (type == 0) {
        Fail(error, "the code names no block type at row " + std::to_string(r) + ", column " + std::to_string(c));
        return nullptr;
      }
      const auto shape = BlockTemplate::GetTemplateBlock(static_cast<EBlockType>(type), red);
      if (!shape || !board->TryAddBlockFromTemplate(*shape, static_cast<uint8_t>(r), static_cast<uint8_t>(c), red)) {
        Fail(error, "the block at row " + std::to_string(r) + ", column " + std::to_string(c) +
                        " overlaps another or leaves the board");
        return nullptr;
      }
      reds += red ? 1 : 0;
    }
  }
  // Only the zero bits that fill the last character may be left over.
  for (size_t i = next; i < groups.size(); ++i) {
    if (groups[i] != 0) {
      Fail(error, "the code goes on past the board's last cell");
      return nullptr;
    }
  }
  if (reds != 1) {
    Fail(error, reds == 0 ? "the board has no red block" : "the board has more than one red block");
    return nullptr;
  }
  return board;
}

}  // namespace DataOfBoard
