#include <sstream>

#include "app/shunt-tool/commands/JsonText.h"
#include "app/shunt-tool/commands/ToolBoardFile.h"
#include "app/shunt-tool/commands/ToolCommand.h"
#include "app/shunt-tool/commands/ToolLogForward.h"

namespace {

using namespace DataOfBoard;

std::string BoardJson(const BoardData& board) {
  std::ostringstream json;
  json << "{\"rows\":" << int(board.Row()) << ",\"cols\":" << int(board.Col())
       << ",\"hash\":" << board.CreateSnapshot()->Hash() << ",\"exit\":";
  if (const CellData* exit = board.GetExitCell()) {
    json << "[" << int(exit->mRow) << "," << int(exit->mCol) << "]";
  } else {
    json << "null";
  }
  json << ",\"blocks\":[";
  const char* separator = "";
  for (const BlockData& block : board.BlockDic()) {
    const CellData* topLeft = block.GetLeftTopCell();
    json << separator << "{\"id\":" << int(block.BlockID())
         << ",\"type\":" << JsonQuote(GlobalDefine::Name(block.Type()))
         << ",\"red\":" << (block.IsRed() ? "true" : "false") << ",\"row\":" << int(topLeft ? topLeft->mRow : 0)
         << ",\"col\":" << int(topLeft ? topLeft->mCol : 0) << "}";
    separator = ",";
  }
  json << "],\"moves\":";
  if (board.mBoardMoves) {
    json << "[";
    separator = "";
    for (const BoardMoves::BlockMoveData& move : board.mBoardMoves->mBlockMoveDataList) {
      json << separator << "[" << int(move.mBlockID) << "," << JsonQuote(GlobalDefine::Name(move.mMoveDir)) << ","
           << int(move.mStep) << "]";
      separator = ",";
    }
    json << "]";
  } else {
    json << "null";
  }
  json << ",\"use_steps\":" << board.mUseSteps << "}";
  return json.str();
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
