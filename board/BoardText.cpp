/*
 * Converts a board to and from rows of characters. FromRows scans the text once to collect a
 * bounding box and cell count for each character, turns every box into a block type and a cell
 * code, and fills a snapshot with those codes from which the board is created. ToRows goes the
 * other way through a table from block ID to character, and ToString joins its rows.
 */
#include "board/BoardText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace DataOfBoard {
namespace {

using EBlockType = GlobalDefine::EBlockType;

constexpr char kEmpty = '.';
constexpr char kRed = 'R';
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct Extent {
  // Row and column indexes reach 254 at most, so the first cell found replaces all four starting
  // bounds.
  int top = 255, left = 255, bottom = -1, right = -1, cells = 0, firstIndex = -1;
};

// The type whose shape fills an h x w box, None when there is none.
EBlockType TypeOfBox(int height, int width) {
  static constexpr std::array<EBlockType, 5> kHorizontal = {EBlockType::None, EBlockType::None, EBlockType::H_2,
                                                            EBlockType::H_3, EBlockType::H_4};
  static constexpr std::array<EBlockType, 5> kVertical = {EBlockType::None, EBlockType::None, EBlockType::V_2,
                                                          EBlockType::V_3, EBlockType::V_4};
  // The length is the index into the table, and entries 0 and 1 are None, so a single cell is no
  // block.
  if (height == 1 && width <= 4) return kHorizontal[width];
  if (width == 1 && height <= 4) return kVertical[height];
  if (height == 2 && width == 2) return EBlockType::SQ_2;
  return EBlockType::None;
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

std::unique_ptr<BoardData> BoardText::FromRows(const std::vector<std::string>& rows, std::string* error) {
  if (rows.empty() || rows.size() > 255 || rows[0].empty() || rows[0].size() > 255) {
    Fail(error, "a board needs 1 to 255 rows of 1 to 255 cells");
    return nullptr;
  }
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows[0].size());
  std::array<Extent, 256> extents{};
  for (int r = 0; r < height; ++r) {
    if (static_cast<int>(rows[r].size()) != width) {
      Fail(error, "row " + std::to_string(r) + " is not " + std::to_string(width) + " cells long");
      return nullptr;
    }
    for (int c = 0; c < width; ++c) {
      // Unsigned, because a plain char above 127 may be negative and would index outside the 256
      // extents.
      auto letter = static_cast<unsigned char>(rows[r][c]);
      if (letter == kEmpty) continue;
      Extent& e = extents[letter];
      e.top = std::min(e.top, r);
      e.left = std::min(e.left, c);
      e.bottom = std::max(e.bottom, r);
      e.right = std::max(e.right, c);
      if (e.cells++ == 0) e.firstIndex = r * width + c;
    }
  }
  // Blocks are numbered by their first cell in row-major order, which for
  // these shapes is their top-left cell.
  std::vector<unsigned char> letters;
  for (int letter = 0; letter < 256; ++letter) {
    if (extents[letter].cells > 0) letters.push_back(static_cast<unsigned char>(letter));
  }
  std::sort(letters.begin(), letters.end(),
            [&](unsigned char a, unsigned char b) { return extents[a].firstIndex < extents[b].firstIndex; });
  std::array<uint16_t, 256> codes{};
  for (size_t i = 0; i < letters.size(); ++i) {
    const Extent& e = extents[letters[i]];
    int boxHeight = e.bottom - e.top + 1;
    int boxWidth = e.right - e.left + 1;
    EBlockType type = TypeOfBox(boxHeight, boxWidth);
    // The area test catches gaps and letters used twice: 'A' at (0,0) and (1,1) spans a 2x2 box of
    // 4 cells but has only 2.
    if (type == EBlockType::None || e.cells != boxHeight * boxWidth) {
      Fail(error, std::string("the cells of '") + static_cast<char>(letters[i]) + "' form no block shape");
      return nullptr;
    }
    bool red = letters[i] == kRed;
    // The high byte is the block number, starting at 1 because 0 marks an empty cell; the low byte
    // is the type plus 0x80 for red. A red H_2 numbered 1 gives 0x0181, a V_3 numbered 2 gives
    // 0x0205. At most 255 characters can name blocks, so the number fits its byte.
    codes[letters[i]] = static_cast<uint16_t>(((i + 1) << 8) | (red ? 0x80 : 0) | static_cast<unsigned>(type));
  }
  BoardSnapshot snapshot(static_cast<uint8_t>(height), static_cast<uint8_t>(width));
  std::span<uint16_t> data = snapshot.MutableData();
  for (int r = 0; r < height; ++r) {
    // '.' was never given a code, so its entry is still 0.
    for (int c = 0; c < width; ++c) data[r * width + c] = codes[static_cast<unsigned char>(rows[r][c])];
  }
  return BoardData::CreateFromSnapshot(snapshot);
}

std::vector<std::string> BoardText::ToRows(const BoardData& board) {
  std::array<char, 256> letterOf;
  letterOf.fill('?');
  letterOf[CellData::EmptyCellID] = kEmpty;
  size_t next = 0;
  for (const BlockData& block : board.BlockDic()) {
    if (block.IsRed()) {
      letterOf[block.BlockID()] = kRed;
    } else {
      // Red blocks use up no letter. After the 61 letters every further block becomes '#', and
      // FromRows would take all those cells for one block.
      letterOf[block.BlockID()] = next < kLetters.size() ? kLetters[next++] : '#';
    }
  }
  std::vector<std::string> rows(board.Row(), std::string(board.Col(), kEmpty));
  for (int r = 0; r < board.Row(); ++r) {
    for (int c = 0; c < board.Col(); ++c) rows[r][c] = letterOf[board.GetBlockIDContainsCell(r, c)];
  }
  return rows;
}

std::string BoardText::ToString(const BoardData& board) {
  std::string text;
  for (const std::string& row : ToRows(board)) {
    if (!text.empty()) text += '\n';
    text += row;
  }
  return text;
}

}  // namespace DataOfBoard
