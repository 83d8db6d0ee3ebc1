/*
 * Settles on a date, either parsed from the argument or taken from the local clock, and has
 * DailyPuzzle build the board, code and move count that are then printed. Nothing is written to
 * disk.
 */
#include <ctime>

#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "board/BoardText.h"
#include "harness/ToolArgs.h"
#include "solver/layouts/DailyPuzzle.h"

namespace {

// The format shown is the one DailyPuzzle::Parse is given to read; Run itself only counts the
// arguments.
constexpr const char* kHelp =
    "usage: shunt-tool daily [YYYY-MM-DD]\n"
    "\n"
    "Makes the daily puzzle of a date (default: today, by the local clock), the\n"
    "same one every player gets that day, and prints its board, its puzzle code and\n"
    "the length of its shortest solution.\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool daily: " << what << " (see 'shunt-tool help daily')\n";
  return kToolBadInput;
}

int Run(const std::vector<std::string>& args, ToolIO& io) {
  ToolLogForward log(io.err);
  ToolArgs parsed(args, {}, {});
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  if (parsed.Positionals().size() > 1) return Fail(io, "expects at most one date");
  // Both branches below either fill this or return, so it can be dereferenced afterwards.
  std::optional<DailyPuzzle::Date> date;
  if (parsed.Positionals().empty()) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so tm_year 125 with tm_mon 0 becomes
    // year 2025, month 1.
    date = DailyPuzzle::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  } else {
    date = DailyPuzzle::Parse(parsed.Positionals()[0]);
    if (!date) return Fail(io, "not a date: " + parsed.Positionals()[0]);
  }
  const DailyPuzzle::Result result = DailyPuzzle::Build(*date);
  // A valid date can still yield no board; that is a failed run, not bad input, and gets the other
  // status.
  if (!result.mBoard) {
    io.err << "shunt-tool daily: no puzzle for " << DailyPuzzle::Text(*date) << "\n";
    return kToolFailed;
  }
  io.out << DataOfBoard::BoardText::ToString(*result.mBoard) << "\n"
         << "date: " << DailyPuzzle::Text(*date) << "\n"
         << "code: " << result.mCode << "\n"
         << "shortest solution: " << result.mMoves << " moves\n";
  return kToolOk;
}

}  // namespace

ToolCommand MakeDailyCommand() { return {"daily", "print the daily puzzle of a date", kHelp, Run}; }
