/*
 * Turns the arguments into one settings record per climb, runs the climbs in parallel threads and
 * saves the hardest board among their results. The arguments, the starting board and the output
 * folder are checked before the first thread starts. Each thread works on its own slot of the
 * settings and results vectors, so only the progress lines need a lock. The results are compared
 * once the threads have joined, and the winner goes to the file before it is printed.
 */
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/shunt-tool/commands/ToolBlockTypes.h"
#include "app/shunt-tool/toolkit/JsonText.h"
#include "app/shunt-tool/toolkit/ToolBoardFile.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolInterrupt.h"
#include "board/BoardMoves.h"
#include "board/BoardText.h"
#include "engine/io/BinaryWriter.h"
#include "harness/ToolArgs.h"
#include "solver/layouts/LayoutClimber.h"

namespace fs = std::filesystem;

namespace {

using DataOfBoard::BoardData;
using EOutcome = UnsolveResult::EOutcome;

// Limits quoted here, such as 4 to 8 for N, are enforced separately by the Number calls in Run, so
// both places have to change together.
constexpr const char* kHelp =
    "usage: shunt-tool climb [FROM] --size N --target T [--types all|h2,v3,...] [--seed S]\n"
    "                        [--runs K] [--steps N] [--patience P] [--max-states M]\n"
    "                        --out FILE [--json]\n"
    "\n"
    "Climbs over layouts of an N x N board (N from 4 to 8) for one whose hardest\n"
    "start needs at least T moves, as the batch build does for an expert level,\n"
    "from fresh random layouts or, given a level file FROM, from its layout (then\n"
    "every start is that layout and --size is FROM's):\n"
    "K climbs (default 1) run side by side, one a thread, seeded S, S + 1, ...;\n"
    "each prints a line on every new best it reaches (seed, moves, states of the\n"
    "layout, layouts tried, seconds). The hardest start of the best layout of all\n"
    "is written to --out as a level file with its shortest solution. A climb ends\n"
    "at the target, after its steps, or on Ctrl-C (the best so far is written).\n"
    "The same settings and seeds repeat the same climbs.\n"
    "\n"
    "  --types       block kinds: all (the default) or a comma list of\n"
    "                h2 h3 h4 v2 v3 v4 sq2\n"
    "  --seed        the first climb's seed (default 0)\n"
    "  --steps       layouts unsolved by each climb at most\n"
    "  --patience    layouts without a new best since its start before a climb\n"
    "                starts again from a fresh layout\n"
    "  --max-states  layouts with larger sets are passed over\n"
    "                (defaults of the last three: the batch build's for N)\n"
    "  --json        print one JSON object at the end instead of the summary:\n"
    "                moves, seed, states, steps (per climb), seconds, out\n"
    "\n"
    "Exit status 1 when no climb reached the target (the best is written all the\n"
    "same), 2 on bad arguments or when no layout was solvable at all.\n";

// Hands back the exit status, so a caller can report and leave in one return statement.
int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool climb: " << what << " (see 'shunt-tool help climb')\n";
  return kToolBadInput;
}

// Keeps one decimal: 12.34 becomes 12.3. The buffer is local, so several climbs can format a time
// at once.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

int Run(const std::vector<std::string>& args, ToolIO& io) {
  ToolArgs parsed(args, {"size", "target", "types", "seed", "runs", "steps", "patience", "max-states", "out"},
                  {"json"});
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  if (parsed.Positionals().size() > 1) return Fail(io, "takes at most one level file");
  // Each of these stays empty when its option is absent. A value out of range shows up in the
  // second Ok() test, which therefore has to follow the last Number call.
  const auto size = parsed.Number("size", 4, 8);
  const auto target = parsed.Number("target", 1, 1000);
  const auto seed = parsed.Number("seed", 0, 4294967295LL);
  const auto runs = parsed.Number("runs", 1, 256);
  const auto steps = parsed.Number("steps", 1, 100'000'000);
  const auto patience = parsed.Number("patience", 1, 100'000'000);
  const auto maxStates = parsed.Number("max-states", 1, 4'000'000'000LL);
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  std::unique_ptr<BoardData> from;
  if (!parsed.Positionals().empty()) {
    from = ReadToolBoardFile("climb", parsed, io);
    if (!from) return kToolBadInput;
    if (from->Row() != from->Col()) return Fail(io, "FROM's board is not square");
    // With FROM, --size may be left out but must not contradict the board: --size 6 with a 7 x 7
    // file is refused.
    if (size && *size != from->Row()) return Fail(io, "FROM's board is not " + std::to_string(*size) + " x " + std::to_string(*size));
  }
  if ((!size && !from) || !target) return Fail(io, "needs --size (or FROM) and --target");
  const auto side = static_cast<uint8_t>(from ? from->Row() : *size);
  const auto out = parsed.Value("out");
  if (!out || out->empty()) return Fail(io, "needs --out FILE");
  const auto excluded = ExcludedToolBlockTypes(parsed.ValueOr("types", "all"));
  if (!excluded) {
    // Reading the option's value here relies on the default "all" being accepted, so that only a
    // list the user typed can end up in this branch.
    return Fail(io, "--types takes all or a comma list of h2 h3 h4 v2 v3 v4 sq2, not '" + *parsed.Value("types") + "'");
  }
  std::error_code ec;
  // Tested before climbing, since a missing folder would otherwise show only at the save, after
  // the whole run. Making the path absolute first gives a bare file name the current folder as its
  // parent instead of an empty path.
  if (!fs::is_directory(fs::absolute(*out).parent_path(), ec)) {
    return Fail(io, "the folder of '" + *out + "' does not exist");
  }

  ToolInterrupt interrupt;
  const auto started = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  const size_t count = runs ? static_cast<size_t>(*runs) : 1;
  // Filled completely before any thread starts: push_back may move the elements, and the threads
  // hold references to them.
  std::vector<LayoutClimber::Settings> settings;
  for (size_t i = 0; i < count; ++i) {
    // The seed wraps at 32 bits: with --seed 4294967295 and --runs 2 the second sum is 4294967296,
    // which the cast turns into 0.
    LayoutClimber::Settings one =
        LayoutClimber::SettingsFor(static_cast<int>(*target), side, *excluded,
                                   static_cast<uint32_t>(seed.value_or(0) + static_cast<long long>(i)));
    if (steps) one.mSteps = static_cast<int>(*steps);
    if (patience) one.mPatience = static_cast<int>(*patience);
    if (maxStates) one.mMaxStates = static_cast<size_t>(*maxStates);
    if (from) one.mStart = from->CreateSnapshot();
    one.mCancel = &ToolInterrupt::Flag();
    settings.push_back(std::move(one));
  }
  std::mutex printing;
  std::vector<LayoutClimber::Result> results(count);
  {
    // The jthreads join when this vector goes out of scope, so the closing brace below is where
    // Run waits. Reading the results before it would race with the climbs.
    std::vector<std::jthread> climbs;
    for (size_t i = 0; i < count; ++i) {
      // The index is captured by value because the loop goes on changing it while the threads run;
      // the captured vectors and the mutex outlive the threads.
      climbs.emplace_back([&, i] {
        LayoutClimber::Settings& mine = settings[i];
        if (!parsed.Has("json")) {
          mine.mOnBest = [&, seedOf = mine.mSeed](const UnsolveResult& best, int taken) {
            // Climbs report from their own threads into the same stream, and the lock keeps each
            // line whole.
            std::lock_guard guard(printing);
            io.err << "seed " << seedOf << ": " << best.mMoves << " moves, " << best.mStates << " states, "
                   << taken << " layouts, " << Seconds(elapsed()) << " s\n";
          };
        }
        results[i] = LayoutClimber::Climb(mine);
      });
    }
  }
  const double seconds = elapsed();

  // The value count is no valid index and stands for "none found yet".
  size_t best = count;
  for (size_t i = 0; i < count; ++i) {
    if (results[i].mBest.mOutcome != EOutcome::Hardest) continue;
    // The strict comparison keeps the earlier climb on a tie: with 30, 34 and 34 moves the second
    // one wins.
    if (best == count || results[i].mBest.mMoves > results[best].mBest.mMoves) best = i;
  }
  if (best == count) return Fail(io, "no climb met a solvable layout");
  const UnsolveResult& top = results[best].mBest;
  auto board = BoardData::CreateFromSnapshot(*top.mHardest);
  board->mBoardMoves = std::make_shared<DataOfBoard::BoardMoves>(DataOfBoard::BoardMoves::CreateFromSnapshotList(top.mChain));
  // The step count comes from the stored move list, so the moves have to be set first, and both
  // before the board is written.
  board->mUseSteps = static_cast<uint16_t>(board->mBoardMoves->Count());
  Engine::BinaryWriter writer;
  board->WriteToStream(writer);
  std::string error;
  if (!writer.SaveToFile(*out, &error)) {
    io.err << "shunt-tool climb: " << error << "\n";
    return kToolBadInput;
  }
  // Missing the target changes only the exit status; the file has been written by now.
  const bool reached = top.mMoves >= *target;
  if (parsed.Has("json")) {
    std::vector<int> taken;
    // Has one entry per climb in seed order, including climbs that found nothing solvable.
    for (const LayoutClimber::Result& result : results) taken.push_back(result.mSteps);
    const ToolJson json = {{"moves", top.mMoves},
                           {"reached", reached},
                           {"seed", settings[best].mSeed},
                           {"states", top.mStates},
                           {"steps", taken},
                           {"seconds", std::round(seconds * 10.0) / 10.0},
                           {"out", *out}};
    io.out << JsonText(json) << "\n";
  } else {
    io.out << DataOfBoard::BoardText::ToString(*board) << "\n"
           << top.mMoves << " moves (target " << *target << ", seed " << settings[best].mSeed << ", " << top.mStates
           << " states) in " << Seconds(seconds) << " s\n"
           << "wrote " << *out << "\n";
  }
  return reached ? kToolOk : kToolFailed;
}

}  // namespace

ToolCommand MakeClimbCommand() {
  return {"climb", "climb over layouts for an expert board of T moves", kHelp, Run};
}
