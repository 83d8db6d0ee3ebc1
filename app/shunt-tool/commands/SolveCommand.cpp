/*
 * Solves the board of a level file and reports the result, optionally storing it in the file. The
 * command takes one of three routes: the exact search, no search when the red block already covers
 * the exit, or the pruned search with the hash library around it. Each route fills the same
 * Solution, which Report prints, writes back if asked and turns into the exit status. Only the
 * pruned route touches the hash library.
 */
#include <chrono>
#include <cmath>

#include "app/shunt-tool/toolkit/JsonText.h"
#include "app/shunt-tool/toolkit/ToolBoardFile.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "board/BoardMoves.h"
#include "engine/io/BinaryWriter.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"

namespace {

using namespace DataOfBoard;

// What each of the three routes hands to Report. The moves are held by value, so they stay usable
// after the search chain is gone; they are filled only when a search found a solution, and an
// already solved board leaves them empty.
struct Solution {
  bool solvable = false;
  BoardMoves moves;
  int32_t startHash = 0;
  SearchStats stats;
  double seconds = 0;
  // The red block covers the exit at the start: the pruned search, which
  // tests children only, is not run (it would answer with a move).
  bool alreadySolved = false;
  // Set by the exact search only.
  bool exact = false;
  // Has meaning only when exact is set; the printers test that flag before they look at the
  // outcome.
  EExactOutcome outcome = EExactOutcome::Unsearchable;
  int exploredMoves = 0;
  ExactSearchLimits limits;
  ExactSearchStats exactStats;
};

// The pruned search. CalculateBoardMoves gives null when it finds nothing within maxSteps;
// otherwise chain holds the snapshots from which the moves are worked out. The clock covers the
// search alone, not the making of the move list.
Solution Solve(const BoardData& board, int maxSteps) {
  Solution solution;
  solution.startHash = board.CreateSnapshot()->Hash();
  std::vector<BoardSnapshotPtr> chain;
  const auto started = std::chrono::steady_clock::now();
  solution.solvable = AutomaticBoardBuilder::CalculateBoardMoves(
                          board, maxSteps, chain, &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit, nullptr,
                          &solution.stats) != nullptr;
  solution.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (solution.solvable) solution.moves = BoardMoves::CreateFromSnapshotList(chain);
  return solution;
}

// Solvable with no moves, so the JSON count is 0 and the exit status is that of a solved board.
Solution AlreadySolved(const BoardData& board) {
  Solution solution;
  solution.solvable = true;
  solution.alreadySolved = true;
  solution.startHash = board.CreateSnapshot()->Hash();
  return solution;
}

bool StartsOnTheGoal(const BoardData& board) {
  // Without a red block the goal test would log its error; the search
  // reports that board.
  return board.GetRedBlock() && AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit(*board.CreateSnapshot());
}

// The exact search. It keeps the limits as well as the result, because the text for a search cut
// short names the limit that stopped it.
Solution SolveExactly(const BoardData& board, const ExactSearchLimits& limits) {
  Solution solution;
  solution.exact = true;
  solution.limits = limits;
  solution.startHash = board.CreateSnapshot()->Hash();
  std::vector<BoardSnapshotPtr> chain;
  const auto started = std::chrono::steady_clock::now();
  const ExactSearchResult result = AutomaticBoardBuilder::SolveBoardExact(board, chain, limits);
  solution.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  solution.solvable = result.mOutcome == EExactOutcome::Solved;
  solution.outcome = result.mOutcome;
  solution.exploredMoves = result.mMoves;
  solution.exactStats = result.mStats;
  // Copied into the pruned search's statistics so that the JSON field "states" is read from one
  // place for both searches.
  solution.stats.mSlideResults = result.mStats.mSlideResults;
  if (solution.solvable) solution.moves = BoardMoves::CreateFromSnapshotList(chain);
  return solution;
}

// These words are part of the JSON output and are listed in the command's help, so the two must
// change together.
const char* OutcomeName(EExactOutcome outcome) {
  switch (outcome) {
    case EExactOutcome::Solved: return "solved";
    case EExactOutcome::NoSolution: return "no_solution";
    case EExactOutcome::MoveLimit: return "move_limit";
    case EExactOutcome::StateLimit: return "state_limit";
    // Leaves the switch for the return below it, which also serves any value outside the enum.
    case EExactOutcome::Unsearchable: break;
  }
  return "unsearchable";
}

// The first six fields are there for every route. The exact ones and already_solved are added only
// when they apply, so a reader must test for their presence and not expect false. Seconds are
// rounded by way of milliseconds: 0.0123456 becomes 12.3456, then 12, then 0.012.
std::string SolutionJson(const Solution& solution) {
  ToolJson json = {{"solvable", solution.solvable},
                   {"count", solution.moves.Count()},
                   {"moves", MovesJson(solution.moves)},
                   {"start_hash", solution.startHash},
                   {"states", solution.stats.mSlideResults},
                   // To the millisecond, as the time is measured.
                   {"seconds", std::round(solution.seconds * 1000.0) / 1000.0}};
  if (solution.exact) {
    json["exact"] = true;
    json["outcome"] = OutcomeName(solution.outcome);
    json["visited"] = solution.exactStats.mVisited;
    json["peak_bytes"] = solution.exactStats.mPeakBytes;
    json["key_bits"] = solution.exactStats.mKeyBits;
  }
  if (solution.alreadySolved) json["already_solved"] = true;
  return JsonText(json);
}

// The order of the tests matters. A search stopped by a limit is also not solvable, so the two
// limit cases come first; after the plain test it would be reported as having no solution at all.
std::string SolutionText(const Solution& solution) {
  // A limit reached proves nothing: say which one.
  if (solution.exact && solution.outcome == EExactOutcome::MoveLimit) {
    return "no solution within " + std::to_string(solution.limits.maxMoves) + " moves\n";
  }
  if (solution.exact && solution.outcome == EExactOutcome::StateLimit) {
    // Names the depth the search had reached, not the move limit asked for, since the state limit
    // stopped it earlier.
    return "no solution within " + std::to_string(solution.exploredMoves) + " moves; the search stopped at " +
           std::to_string(solution.limits.maxStates) + " states\n";
  }
  if (solution.alreadySolved) return "the board is already solved: the red block covers the exit\n";
  if (!solution.solvable) return "无解\n";
  std::string text = "有解:" + std::to_string(solution.moves.Count()) + "步\n";
  // The printed list counts from 1, so a solution of three moves ends with the line that starts
  // "3) ".
  int number = 1;
  for (const BoardMoves::BlockMoveData& move : solution.moves.mBlockMoveDataList) {
    text += std::to_string(number++) + ") " + move.Text() + "\n";
  }
  return text;
}

// The level file with the solution attached, replaced whole.
bool WriteSolution(const std::string& path, BoardData& board, const Solution& solution, ToolIO& io) {
  // The board in memory is changed before saving, which is why it is passed as non-const. Solution
  // and step count are set together, so the file holds a count that matches its moves.
  board.mBoardMoves = std::make_shared<BoardMoves>(solution.moves);
  // The move limit is at most 1000, well within a uint16_t.
  board.mUseSteps = static_cast<uint16_t>(solution.moves.Count());
  Engine::BinaryWriter bw;
  board.WriteToStream(bw);
  std::string error;
  if (!bw.SaveToFile(path, &error)) {
    io.err << "shunt-tool solve: " << error << "\n";
    return false;
  }
  return true;
}

// Prints first and writes second, so the solution is shown even if the file cannot be saved. A
// failed save gives the bad input status although the board was solved; an unsolved board gives
// the failed status and is not written. The file path is the first positional, so call this only
// after ReadToolBoardFile has returned a board.
int Report(const Solution& solution, const ToolArgs& parsed, BoardData& board, ToolIO& io) {
  io.out << (parsed.Has("json") ? SolutionJson(solution) + "\n" : SolutionText(solution));
  if (solution.solvable && parsed.Has("write") && !WriteSolution(parsed.Positionals()[0], board, solution, io)) {
    return static_cast<int>(kToolBadInput);
  }
  return static_cast<int>(solution.solvable ? kToolOk : kToolFailed);
}

}  // namespace

ToolCommand MakeSolveCommand() {
  return {
      "solve", "find the shortest solution of a level file",
      "usage: shunt-tool solve FILE [--exact [--max-states N]] [--max N] [--json] [--write]\n"
      "                            [--no-library]\n\n"
      "Solves the board of a level file (.bytes) breadth-first, as the map editor\n"
      "does before saving a level: prints 有解:<moves>步 and the moves, or 无解 when\n"
      "there is no solution within the limit (exit status 1). That search skips\n"
      "moves that open no room, so its solution is the shortest only among those\n"
      "it explores, and it may miss a solution altogether. A board whose red block\n"
      "already covers the exit is not searched: the tool says it is already solved.\n\n"
      "  --exact         explore every move instead: the solution is truly the\n"
      "                  shortest and 无解 means none exists; a red block already on\n"
      "                  the exit is 有解:0步. A search stopped by a limit says so\n"
      "                  (exit status 1). The hash library is not used.\n"
      "  --max-states N  with --exact, the most states kept (default 60000000,\n"
      "                  about 16 bytes each)\n"
      "  --max N         the move limit, 1 to 1000 (default 50; 100 with --exact)\n"
      "  --json          print one JSON object instead: solvable, count, moves\n"
      "                  ([block id, direction, cells]), start_hash, states (slide\n"
      "                  results examined) and seconds; with --exact also\n"
      "                  \"exact\": true, outcome (solved, no_solution, move_limit,\n"
      "                  state_limit, unsearchable), visited, peak_bytes and\n"
      "                  key_bits (the size of a packed state)\n"
      "  --write         attach the solution to the file and rewrite it; an\n"
      "                  unsolvable board is not written\n"
      "  --no-library    neither read nor update the hash library in\n"
      "                  Assets/MapEditor/HashLibrary under the working directory\n",
      [](const std::vector<std::string>& args, ToolIO& io) {
        ToolLogForward log(io.err);
        ToolArgs parsed(args, {"max", "max-states"}, {"json", "write", "no-library", "exact"});
        const std::optional<long long> max = parsed.Number("max", 1, 1000);
        // The upper bound does not fit a signed 32-bit int, hence long long here and uint64_t in
        // the limits.
        const std::optional<long long> maxStates = parsed.Number("max-states", 1, 4'000'000'000LL);
        auto board = ReadToolBoardFile("solve", parsed, io);
        if (!board) return static_cast<int>(kToolBadInput);
        if (parsed.Has("exact")) {
          ExactSearchLimits limits;
          // Each limit is replaced only when its option was given; otherwise the default of
          // ExactSearchLimits stands.
          if (max) limits.maxMoves = static_cast<int>(*max);
          if (maxStates) limits.maxStates = static_cast<uint64_t>(*maxStates);
          const Solution solution = SolveExactly(*board, limits);
          return Report(solution, parsed, *board, io);
        }
        // Tested before the library is loaded, so an already solved board leaves the library files
        // alone.
        if (StartsOnTheGoal(*board)) return Report(AlreadySolved(*board), parsed, *board, io);
        const bool library = !parsed.Has("no-library");
        // Load must come before the search that uses the entries. It is paired with the block
        // after the search, which runs under the same flag.
        if (library) BoardHashLibrary::Load();
        const Solution solution = Solve(*board, static_cast<int>(max.value_or(AutomaticBoardBuilder::kSolveMaxSteps)));
        if (library) {
          BoardHashLibrary::Save();
          // Saving may still be under way when Save returns, so the wait has to come before the
          // unload and before the command ends.
          BoardHashLibrary::WaitForPendingSaves();
          BoardHashLibrary::Unload();
        }
        return Report(solution, parsed, *board, io);
      }};
}
