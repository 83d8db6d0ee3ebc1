/*
 * Reads a level file and prints the hash of a snapshot taken from its board, so the number depends
 * on what the snapshot holds and not directly on the file's bytes.
 */
#include "app/shunt-tool/toolkit/ToolBoardFile.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"

ToolCommand MakeHashCommand() {
  return {"hash", "print the board hash of a level file",
          "usage: shunt-tool hash FILE\n\n"
          "Prints the snapshot hash of the board in a level file (.bytes) as a signed\n"
          "decimal number: the key of the board in the hash library.\n",
          [](const std::vector<std::string>& args, ToolIO& io) {
            ToolLogForward log(io.err);
            ToolArgs parsed(args, {}, {});
            auto board = ReadToolBoardFile("hash", parsed, io);
            if (!board) return static_cast<int>(kToolBadInput);
            // The snapshot is temporary and lives until the end of this statement, long enough for
            // its hash to be printed.
            io.out << board->CreateSnapshot()->Hash() << "\n";
            return static_cast<int>(kToolOk);
          }};
}
