/*
 * Prints the board and stored solution of one level file, as log text or as JSON.
 * ReadToolBoardFile does the reading, and the result goes either to the board's own text writer or
 * to BoardJson. Nothing is written back to the file.
 */
#include "app/shunt-tool/toolkit/JsonText.h"
#include "app/shunt-tool/toolkit/ToolBoardFile.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"

namespace {

using namespace DataOfBoard;

std::string BoardJson(const BoardData& board) {
  // The hash is that of a fresh snapshot of the starting board, the same value that the solve
  // command prints as start_hash.
  ToolJson json = {{"rows", board.Row()}, {"cols", board.Col()}, {"hash", board.CreateSnapshot()->Hash()}};
  const CellData* exit = board.GetExitCell();
  // A board without an exit cell gives null here and not an empty pair.
  json["exit"] = exit ? ToolJson{exit->mRow, exit->mCol} : ToolJson();
  ToolJson blocks = ToolJson::array();
  for (const BlockData& block : board.BlockDic()) {
    // Can be null, in which case the block is printed with row 0 and column 0.
    const CellData* topLeft = block.GetLeftTopCell();
    blocks.push_back({{"id", block.BlockID()},
                      {"type", GlobalDefine::Name(block.Type())},
                      {"red", block.IsRed()},
                      {"row", topLeft ? topLeft->mRow : 0},
                      {"col", topLeft ? topLeft->mCol : 0}});
  }
  json["blocks"] = std::move(blocks);
  // Null means that the file holds no solution, which is not the same as a solution with an empty
  // list of moves.
  json["moves"] = board.mBoardMoves ? MovesJson(*board.mBoardMoves) : ToolJson();
  json["use_steps"] = board.mUseSteps;
  return JsonText(json);
}

}  // namespace

ToolCommand MakeShowCommand() {
  return {"show", "print the board and solution of a level file",
          "usage: shunt-tool show FILE [--json]\n\n"
          "Prints the board of a level file (.bytes) as the board log writes it: the\n"
          "block id of every cell, row by row, then the stored solution, if any.\n\n"
          "  --json  print one JSON object instead: rows, cols, hash, exit [row,col],\n"
          "          blocks (id, type, red, row and col of the top-left cell) in block\n"
          "          order, moves ([block id, direction, cells] or null), use_steps\n",
          [](const std::vector<std::string>& args, ToolIO& io) {
            ToolLogForward log(io.err);
            ToolArgs parsed(args, {}, {"json"});
            auto board = ReadToolBoardFile("show", parsed, io);
            if (!board) return static_cast<int>(kToolBadInput);
            io.out << (parsed.Has("json") ? BoardJson(*board) : board->ToLogText(true)) << "\n";
            return static_cast<int>(kToolOk);
          }};
}
