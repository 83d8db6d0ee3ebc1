/*
 * Reads a level file into a board, encodes it and prints the resulting text, with errors going to
 * io.err so that io.out carries the code alone.
 */
#include "app/shunt-tool/toolkit/ToolBoardFile.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "board/PuzzleCode.h"

ToolCommand MakeCodeCommand() {
  return {"code", "print the puzzle code of a level file",
          "usage: shunt-tool code FILE\n\n"
          "Prints the puzzle code of the board in a level file (.bytes): the short text\n"
          "players share (letters, digits, - and _; see the README), which\n"
          "'shunt --board CODE' opens and 'shunt-tool from-code' turns back into a file.\n",
          [](const std::vector<std::string>& args, ToolIO& io) {
            // Declared first, so it is in place while the file is read and the board encoded.
            ToolLogForward log(io.err);
            ToolArgs parsed(args, {}, {});
            auto board = ReadToolBoardFile("code", parsed, io);
            if (!board) return static_cast<int>(kToolBadInput);
            const std::string code = DataOfBoard::PuzzleCode::Encode(*board);
            // An empty string is how Encode's refusal is recognised here; it must not be printed
            // as a code.
            if (code.empty()) {
              io.err << "shunt-tool code: the board is too large for a puzzle code\n";
              return static_cast<int>(kToolBadInput);
            }
            io.out << code << "\n";
            return static_cast<int>(kToolOk);
          }};
}
