/*
 * Converts a puzzle given as one line of text into a level file. OneLineBoard does the parsing and
 * supplies the reason for a refusal, while Run handles the arguments, the save and the printed
 * result. No solution is searched for or added here.
 */
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "board/BoardText.h"
#include "board/OneLineBoard.h"
#include "engine/io/BinaryWriter.h"
#include "harness/ToolArgs.h"

namespace {

using namespace DataOfBoard;

// The notation's rules are described here but applied in OneLineBoard::FromLine, so a change there
// has to be carried over to this text.
constexpr const char* kHelp =
    "usage: shunt-tool from-text LINE --out FILE\n"
    "\n"
    "Writes a 6x6 puzzle in the common one-line notation as a level file (no\n"
    "solution; 'shunt-tool solve FILE --exact --write' adds the shortest) and\n"
    "prints it. The line holds the 36 cells row by row from the top: '.' or 'o'\n"
    "empty, A the red block (two cells across the third row), B to Z the other\n"
    "blocks, each two or three cells in a straight line. Our boards have no\n"
    "walls: a line with an x is refused, as is any other malformed line, with the\n"
    "reason (exit status 2).\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool from-text: " << what << " (see 'shunt-tool help from-text')\n";
  return kToolBadInput;
}

int Run(const std::vector<std::string>& args, ToolIO& io) {
  ToolLogForward log(io.err);
  ToolArgs parsed(args, {"out"}, {});
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  // Only the number of arguments is tested here, so a line that the shell splits at a space is
  // refused at this point; the length and the cells are left to FromLine.
  if (parsed.Positionals().size() != 1) return Fail(io, "expects one line of 36 cells");
  const std::optional<std::string> out = parsed.Value("out");
  if (!out || out->empty()) return Fail(io, "needs --out FILE");
  std::string error;
  auto board = OneLineBoard::FromLine(parsed.Positionals()[0], &error);
  if (!board) return Fail(io, error);
  Engine::BinaryWriter bw;
  board->WriteToStream(bw);
  // Comes before any printing, so "wrote" appears only for a file that was saved.
  if (!bw.SaveToFile(*out, &error)) {
    io.err << "shunt-tool from-text: " << error << "\n";
    return kToolBadInput;
  }
  io.out << BoardText::ToString(*board) << "\n";
  io.out << "wrote " << *out << "\n";
  return kToolOk;
}

}  // namespace

ToolCommand MakeFromTextCommand() {
  return {"from-text", "write a 6x6 puzzle in the one-line notation as a level file", kHelp, Run};
}
