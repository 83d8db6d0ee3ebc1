/*
 * Searches the states a level's layout can reach for the one farthest from a solution, then saves
 * it as a new level. Run checks the arguments, reads the board, times the Unsolver and turns each
 * outcome without a usable start into a message and an exit code. Only after that does it build
 * the new board, write the file and print the report, so a report on the output stream means the
 * file was saved.
 */
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/shunt-tool/toolkit/JsonText.h"
#include "app/shunt-tool/toolkit/ToolBoardFile.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "board/BoardMoves.h"
#include "board/BoardText.h"
#include "engine/io/BinaryWriter.h"
#include "solver/layouts/Unsolver.h"

namespace {

using namespace DataOfBoard;
using EOutcome = UnsolveResult::EOutcome;

// The default quoted here is plain text, while Run takes it from Unsolver::kDefaultMaxStates, so
// the two must be changed together.
constexpr const char* kHelp =
    "usage: shunt-tool unsolve FILE --out FILE [--max-states N] [--json]\n"
    "\n"
    "Finds the hardest start of the layout of a level file: explores every state\n"
    "its blocks can reach, finds those with the red block on the exit, and measures\n"
    "from all of them at once how many moves every state needs. The farthest state\n"
    "(the same one on every run) is written to --out as a level file with its\n"
    "shortest solution. Prints the board, its move count, the number of states in\n"
    "the set and the seconds taken.\n"
    "\n"
    "  --max-states N  explore at most N states (default 20000000, from 1); a larger\n"
    "                  set ends the command with exit status 1\n"
    "  --json          print one JSON object instead: moves, hardest_starts (how many\n"
    "                  states are that far), states, goals, slide_results, seconds,\n"
    "                  solution ([block id, direction, cells] per move), out\n"
    "\n"
    "Exit status 1 when the set holds no state with the red block on the exit, or\n"
    "more states than allowed; nothing is written then.\n";

// For errors that the help text can clear up: it points there and gives the bad-input code for the
// caller to return.
int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool unsolve: " << what << " (see 'shunt-tool help unsolve')\n";
  return kToolBadInput;
}

// Rounds to three decimals, so 1.23456 becomes "1.235".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

int Run(const std::vector<std::string>& args, ToolIO& io) {
  ToolArgs parsed(args, {"out", "max-states"}, {"json"});
  // The upper limit stays below 2^32 (4294967296), so the cast to size_t further down loses
  // nothing even where size_t has 32 bits.
  const std::optional<long long> maxStates = parsed.Number("max-states", 1, 4'000'000'000LL);
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  const std::optional<std::string> out = parsed.Value("out");
  if (!out || out->empty()) return Fail(io, "needs --out FILE");
  auto board = ReadToolBoardFile("unsolve", parsed, io);
  if (!board) return kToolBadInput;

  Unsolver unsolver;
  // Only the search is timed, not reading or writing the files. The steady clock keeps a change of
  // the system time out of the result.
  const auto started = std::chrono::steady_clock::now();
  const size_t cap = maxStates ? static_cast<size_t>(*maxStates) : Unsolver::kDefaultMaxStates;
  const UnsolveResult result = unsolver.Run(*board, cap);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const std::string states = std::to_string(result.mStates) + " states";
  // Every outcome but Hardest returns here, so the code below may rely on there being a hardest
  // state.
  switch (result.mOutcome) {
    case EOutcome::NoRedBlock: return Fail(io, "the board has no red block");
    case EOutcome::TooLarge: return Fail(io, "the board has too many blocks for one 64-bit state key");
    case EOutcome::CapReached:
      io.err << "shunt-tool unsolve: the layout has more than " << cap << " states (stopped after "
             << Seconds(seconds) << " s); allow more with --max-states\n";
      return kToolFailed;
    case EOutcome::NoGoal:
      io.err << "shunt-tool unsolve: none of the layout's " << states << " has the red block on the exit\n";
      return kToolFailed;
    case EOutcome::Hardest: break;
  }
  // The farthest state being 0 moves away means that all states are already goals, so there is no
  // start worth saving.
  if (result.mMoves == 0) {
    io.err << "shunt-tool unsolve: every one of the layout's " << states << " has the red block on the exit\n";
    return kToolFailed;
  }

  // The new board comes from the snapshot, and its solution from the chain of states the search
  // returned. The step count is taken from that move list, so the two agree in the saved file.
  auto hardest = BoardData::CreateFromSnapshot(*result.mHardest);
  hardest->mBoardMoves = std::make_shared<BoardMoves>(BoardMoves::CreateFromSnapshotList(result.mChain));
  hardest->mUseSteps = static_cast<uint16_t>(hardest->mBoardMoves->Count());
  Engine::BinaryWriter bw;
  hardest->WriteToStream(bw);
  std::string error;
  // A failed save gives the bad-input code, not the "no" code, because the search itself did find
  // an answer.
  if (!bw.SaveToFile(*out, &error)) {
    io.err << "shunt-tool unsolve: " << error << "\n";
    return kToolBadInput;
  }

  if (parsed.Has("json")) {
    // The solution is listed from the same move list that was just saved. Rounding goes through
    // whole milliseconds: 1.23456 s gives 1235 / 1000 = 1.235.
    const ToolJson json = {{"moves", result.mMoves},
                           {"hardest_starts", result.mHardestCount},
                           {"states", result.mStates},
                           {"goals", result.mGoals},
                           {"slide_results", result.mSlideResults},
                           // To the millisecond, as the time is measured.
                           {"seconds", std::round(seconds * 1000.0) / 1000.0},
                           {"solution", MovesJson(*hardest->mBoardMoves)},
                           {"out", *out}};
    io.out << JsonText(json) << "\n";
  } else {
    io.out << BoardText::ToString(*hardest) << "\n"
           << "hardest start: " << result.mMoves << " moves (" << result.mHardestCount
           << (result.mHardestCount == 1 ? " state" : " states") << " that far)\n"
           << "set: " << states << ", " << result.mGoals << " with the red block on the exit\n"
           << "time: " << Seconds(seconds) << " s\n"
           << "wrote " << *out << "\n";
  }
  return kToolOk;
}

}  // namespace

ToolCommand MakeUnsolveCommand() {
  return {"unsolve", "write the hardest start of a level file's layout", kHelp, Run};
}
