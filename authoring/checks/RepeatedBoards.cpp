/*
 * Reduces each board to one canonical text, its size plus a sorted entry for each block, and finds
 * repeats by looking that text up in a map. Find reads the level files one at a time and feeds
 * each board to a Finder, which remembers the level that first produced each text. The order of
 * the ids therefore decides which level counts as the first.
 */
#include "authoring/checks/RepeatedBoards.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/BinaryReader.h"

std::string RepeatedBoards::Layout(const DataOfBoard::BoardData& board) {
  std::vector<std::string> blocks;
  for (const DataOfBoard::BlockData& block : board.BlockDic()) {
    // The start value lies beyond real coordinates, so the first cell replaces it. Cells (2,4),
    // (2,3) and (3,3) end as "2,3", whatever order they are listed in.
    int row = 0xFF, col = 0xFF;
    for (const DataOfBoard::CellData* cell : block.Cells()) {
      if (cell->mRow < row || (cell->mRow == row && cell->mCol < col)) {
        row = cell->mRow;
        col = cell->mCol;
      }
    }
    blocks.push_back(std::to_string(row) + "," + std::to_string(col) + ":" + GlobalDefine::Name(block.Type()) +
                     (block.IsRed() ? "R" : ""));
  }
  // Sorting drops the order in which the board lists its blocks, which would otherwise make equal
  // puzzles differ.
  std::sort(blocks.begin(), blocks.end());
  std::string layout = std::to_string(board.Row()) + "x" + std::to_string(board.Col());
  for (const std::string& block : blocks) layout += " " + block;
  return layout;
}

uint16_t RepeatedBoards::Finder::Add(uint16_t levelID, const DataOfBoard::BoardData& board) {
  auto [first, added] = mFirstLevelOfLayout.emplace(Layout(board), levelID);
  // emplace leaves an existing entry alone, so if levels 3, 7 and 9 are alike, both 7 and 9 report
  // 3.
  return added ? 0 : first->second;
}

std::vector<RepeatedBoards::Repeat> RepeatedBoards::Find(const std::vector<uint16_t>& levelIDs,
                                                         const std::string& levelFolder) {
  std::vector<Repeat> repeats;
  Finder finder;
  for (uint16_t id : levelIDs) {
    std::string error;
    const std::string path = (std::filesystem::path(levelFolder) / (std::to_string(id) + ".bytes")).string();
    auto bytes = Engine::BinaryReader::ReadFileBytes(path, &error);
    if (!bytes) continue;
    Engine::BinaryReader reader(std::move(*bytes));
    DataOfBoard::BoardData board;
    if (!board.ReadFromStream(reader, &error)) continue;
    if (uint16_t first = finder.Add(id, board)) repeats.push_back({id, first});
  }
  return repeats;
}
