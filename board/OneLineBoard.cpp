/*
 * Translates between a 36-character line and a board, with BoardText's rows as the step in
 * between. FromLine renames the line's letters to those BoardText expects, lets
 * BoardText::FromRows build the board and then applies CheckBlocks. ToLine applies CheckBlocks
 * first, since a board may hold blocks the line cannot express, and then renames the letters of
 * BoardText::ToRows.
 */
#include "board/OneLineBoard.h"

#include <map>
#include <string_view>
#include <vector>

#include "board/BlockData.h"
#include "board/BoardText.h"

namespace DataOfBoard {
namespace {

using EBlockType = GlobalDefine::EBlockType;

constexpr int kSize = 6;
// Counted from 0, so this is the third row.
constexpr int kRedRow = 2;
// BoardText's names for the blocks other than the red one.
constexpr std::string_view kTextLetters = "BCDEFGHIJKLMNOPQSTUVWXYZa";
// O and X are left out because their lower-case forms mean an empty cell and a wall in a line.
constexpr std::string_view kLineLetters = "BCDEFGHIJKLMNPQRSTUVWYZ";

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool Fits(EBlockType type) {
  return type == EBlockType::H_2 || type == EBlockType::H_3 || type == EBlockType::V_2 || type == EBlockType::V_3;
}

bool CheckBlocks(const BoardData& board, std::string* error) {
  for (const BlockData& block : board.BlockDic()) {
    if (!Fits(block.Type())) return Fail(error, "every block must be two or three cells in a straight line");
    if (block.IsRed() && (block.Type() != EBlockType::H_2 || block.Cells().front()->mRow != kRedRow)) {
      return Fail(error, "the red block A must be two cells across the third row");
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<BoardData> OneLineBoard::FromLine(const std::string& line, std::string* error) {
  if (line.size() != kSize * kSize) {
    Fail(error, "a line holds 36 cells, this one " + std::to_string(line.size()));
    return nullptr;
  }
  std::vector<std::string> rows(kSize, std::string(kSize, '.'));
  std::map<char, char> names;
  bool red = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    char& cell = rows[i / kSize][i % kSize];
    if (c == '.' || c == 'o') continue;
    if (c == 'x') {
      Fail(error, "walls (x) have no place on our boards");
      return nullptr;
    }
    if (c < 'A' || c > 'Z') {
      Fail(error, std::string("'") + c + "' is no cell: '.' or 'o' is empty, A the red block, B-Z the others");
      return nullptr;
    }
    if (c == 'A') {
      red = true;
      cell = 'R';
      continue;
    }
    // Letters are renamed in order of first appearance, because an 'R' in the line is an ordinary
    // block while BoardText reads 'R' as the red one. A line has at most 25 such letters, B to Z,
    // and kTextLetters holds 25, so the index stays in range.
    if (!names.contains(c)) names.emplace(c, kTextLetters[names.size()]);
    cell = names[c];
  }
  if (!red) {
    Fail(error, "there is no red block A");
    return nullptr;
  }
  std::string reason;
  auto board = BoardText::FromRows(rows, &reason);
  if (!board) {
    Fail(error, reason);
    return nullptr;
  }
  if (!CheckBlocks(*board, error)) return nullptr;
  return board;
}

std::string OneLineBoard::ToLine(const BoardData& board) {
  if (board.Row() != kSize || board.Col() != kSize || !CheckBlocks(board, nullptr)) return {};
  const std::vector<std::string> rows = BoardText::ToRows(board);
  // ToRows names the red block R and the others A, B, … skipping R.
  std::map<char, char> names = {{'.', '.'}, {'R', 'A'}};
  std::string line;
  for (const std::string& row : rows) {
    for (const char c : row) {
      if (!names.contains(c)) {
        // The map starts with the entries for '.' and 'R', which take no letter from kLineLetters;
        // the first other block therefore gets index 0, 'B'.
        const size_t used = names.size() - 2;
        if (used >= kLineLetters.size()) return {};
        names.emplace(c, kLineLetters[used]);
      }
      line += names[c];
    }
  }
  return line;
}

}  // namespace DataOfBoard
