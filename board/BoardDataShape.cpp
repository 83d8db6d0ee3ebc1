/*
 * Checks a board against the rules of a level and answers with the first broken one as text, or
 * with an empty string. ShapeProblem goes from the side lengths to the cells of each block and
 * then to the number of red blocks; PlayProblem repeats those checks and then asks for a red block
 * as well. An otherwise sound board with no red block therefore passes ShapeProblem and fails
 * PlayProblem.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "board/BlockTemplate.h"
#include "board/BoardData.h"

namespace DataOfBoard {

namespace {

// Empty when the block's cells are exactly its type's shape laid from its
// top-left cell: a straight run along its own axis of its type's length, or
// a 2x2 square.
std::string BlockShapeProblem(const BlockData& block) {
  const std::string which = "block " + std::to_string(block.BlockID());
  const auto shape = BlockTemplate::Shape(block.Type());
  if (shape.empty()) return which + " has no block type (" + GlobalDefine::Name(block.Type()) + ")";
  std::vector<std::pair<int, int>> cells;
  for (const CellData* cell : block.Cells()) cells.emplace_back(cell->mRow, cell->mCol);
  std::sort(cells.begin(), cells.end());
  // A block without cells leaves this list empty, which cannot equal a non-empty shape, so it is
  // reported with 0 cells. An H_2 block on (2,1) and (2,3) is compared with (2,1) and (2,2) and is
  // reported too.
  std::vector<std::pair<int, int>> wanted;
  if (!cells.empty()) {
    for (const auto& offset : shape) wanted.emplace_back(cells[0].first + offset.row, cells[0].second + offset.col);
  }
  std::sort(wanted.begin(), wanted.end());
  if (cells == wanted) return "";
  return which + " (" + GlobalDefine::Name(block.Type()) + ") has " + std::to_string(cells.size()) +
         " cells that do not form its shape";
}

}  // namespace

std::string BoardData::ShapeProblem() const {
  if (mRow != mCol || mRow < kSmallestSide || mRow > kLargestSide) {
    return "the board is " + std::to_string(mRow) + "x" + std::to_string(mCol) + "; a level board is square, " +
           std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) + " cells a side";
  }
  std::vector<uint8_t> reds;
  for (const BlockData& block : mBlockDic) {
    if (std::string problem = BlockShapeProblem(block); !problem.empty()) return problem;
    if (block.IsRed()) reds.push_back(block.BlockID());
  }
  if (reds.size() > 1) {
    std::string ids;
    for (const uint8_t id : reds) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    return "the board has " + std::to_string(reds.size()) + " red blocks (blocks " + ids + "); a level has one";
  }
  return "";
}

std::string BoardData::PlayProblem() const {
  if (std::string problem = ShapeProblem(); !problem.empty()) return problem;
  if (!GetRedBlock()) return "the board has no red block";
  return "";
}

}  // namespace DataOfBoard
