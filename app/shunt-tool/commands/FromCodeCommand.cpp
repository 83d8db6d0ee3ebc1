/*
 * Decodes a puzzle code into a board, optionally solves it, and saves it as a level file. The
 * solving step sits between decoding and writing, so the moves it finds are part of the saved
 * board and a failed search leaves no file behind. The board is printed only after the save has
 * succeeded.
 */
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "board/BoardText.h"
#include "board/PuzzleCode.h"
#include "engine/io/BinaryWriter.h"
#include "harness/ToolArgs.h"
#include "solver/search/HintSearch.h"

namespace {

using namespace DataOfBoard;

// The move and state limits are written out here and in a message in Run, while the search takes
// them from HintSearch::Budget; the three have to agree.
constexpr const char* kHelp =
    "usage: shunt-tool from-code CODE --out FILE [--solve]\n"
    "\n"
    "Writes the board a puzzle code names (see the README) as a level file and\n"
    "prints it. A malformed code, or one naming no playable board (not square from\n"
    "5 to 8 cells, blocks overlapping or off the board, no red block or two), is\n"
    "refused with the reason.\n"
    "\n"
    "  --solve  store the truly shortest solution too (exact search, at most 100\n"
    "           moves and 20 million states) and print its length; a board already\n"
    "           solved, one with no solution or one past those limits ends the\n"
    "           command with exit status 1 and nothing is written\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool from-code: " << what << " (see 'shunt-tool help from-code')\n";
  return kToolBadInput;
}

int Run(const std::vector<std::string>& args, ToolIO& io) {
  ToolLogForward log(io.err);
  ToolArgs parsed(args, {"out"}, {"solve"});
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  if (parsed.Positionals().size() != 1) return Fail(io, "expects one puzzle code");
  const std::optional<std::string> out = parsed.Value("out");
  if (!out || out->empty()) return Fail(io, "needs --out FILE");
  std::string error;
  // Decode explains a refusal through error, which the save below uses again for its own message.
  auto board = PuzzleCode::Decode(parsed.Positionals()[0], &error);
  if (!board) return Fail(io, error);

  if (parsed.Has("solve")) {
    // The red block is used without a null test, which relies on Decode refusing boards that have
    // none.
    const BlockData* red = board->GetRedBlock();
    // Settled before the search, so a board that needs no moves gets its own message.
    if (red->HasCell(board->GetExitCell())) {
      io.err << "shunt-tool from-code: the red block is on the exit already\n";
      return kToolFailed;
    }
    HintSearch::Budget budget;
    // The budget's move limit is passed a second time as the search's own limit, so changing
    // mMaxMoves moves both.
    HintSearch search(*board, budget.mMaxMoves, budget);
    switch (search.Run()) {
      case HintSearch::EStatus::Solved: break;
      case HintSearch::EStatus::NoSolution:
        io.err << "shunt-tool from-code: the board has no solution\n";
        return kToolFailed;
      // Takes every status other than Solved and NoSolution, so a status added later would also be
      // reported as a limit reached.
      default:
        io.err << "shunt-tool from-code: no solution within 100 moves and 20000000 states\n";
        return kToolFailed;
    }
    // Solution() is read only after Solved, as the other cases have returned.
    board->mBoardMoves = search.Solution();
    board->mUseSteps = static_cast<uint16_t>(search.Solution()->Count());
  }
  Engine::BinaryWriter bw;
  board->WriteToStream(bw);
  if (!bw.SaveToFile(*out, &error)) {
    io.err << "shunt-tool from-code: " << error << "\n";
    return kToolBadInput;
  }
  io.out << BoardText::ToString(*board) << "\n";
  // Depends on the board having moves, not on the switch; after --solve the count printed is the
  // one just stored in the file.
  if (board->mBoardMoves) io.out << "shortest solution: " << board->mUseSteps << " moves\n";
  io.out << "wrote " << *out << "\n";
  return kToolOk;
}

}  // namespace

ToolCommand MakeFromCodeCommand() { return {"from-code", "write the board of a puzzle code as a level file", kHelp, Run}; }
