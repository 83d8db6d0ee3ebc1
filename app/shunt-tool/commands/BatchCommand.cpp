/*
 * Runs one batch operation over a range of level files and turns its results into output and an
 * exit status. Run checks the words and options, loads the tables through BatchSetup, and starts
 * the chosen operation on BatchLevelTools. RunRoutines then steps that work on this thread until
 * it ends or Ctrl-C arrives, while a callback passes each result to Progress. The setup is
 * declared before the tools, so the tools are destroyed first and the hash library is saved after
 * them. The exit status comes from the counts Progress has kept.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>
#include <tuple>

#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolInterrupt.h"
#include "app/shunt-tool/toolkit/ToolLogStream.h"
#include "data/tables/StaticDataMgr.h"
#include "editor/BatchLevelTools.h"
#include "engine/platform/Platform.h"
#include "engine/io/HostEnvironment.h"
#include "game/boardview/BoardLoader.h"
#include "solver/search/BoardHashLibrary.h"

namespace {

using ELevelResult = BatchLevelTools::ELevelResult;
using Clock = std::chrono::steady_clock;

constexpr const char* kHelp =
    "usage: shunt-tool batch build A B [--overwrite] [--seed S]\n"
    "       shunt-tool batch check A B\n"
    "       shunt-tool batch shortest A B\n"
    "       shunt-tool batch recycle A B\n"
    "       shunt-tool batch restore\n"
    "\n"
    "The map editor's batch tools on the level files Assets/Resources/Levels/<id>.bytes\n"
    "of the working directory, with the level table Assets/Resources/Xml/Level.bytes\n"
    "and the hash library Assets/MapEditor/HashLibrary beside them.\n"
    "\n"
    "build    builds a board for every level A..B that has no file yet (all of them\n"
    "         with --overwrite) on all processors but one, with the moves and block\n"
    "         kinds of its level record; --seed S seeds level L's build with S + L\n"
    "         so that a batch can be repeated. A record whose block kinds name the\n"
    "         word expert gets the hardest start of a layout instead, climbing over\n"
    "         layouts until that start needs at least the record's moves\n"
    "check    replays the stored solutions of levels A..B; a broken one is solved\n"
    "         again from the level's starting position and saved (by the exact\n"
    "         search where the map editor's misses it); a level is deleted only when\n"
    "         the exact search proves it has no solution\n"
    "shortest solves levels A..B with the exact search on all processors but one and\n"
    "         stores its solution, the truly shortest, where the file holds another\n"
    "recycle  moves the files of levels A..B into RecycledLevels/<cols>/<types>/<moves>/\n"
    "restore  puts a suitable recycled board in place of every level whose file does\n"
    "         not match its record (columns, moves, block kinds), recycling the old one\n"
    "\n"
    "The tools' log goes to standard error, a line per finished level and a summary\n"
    "to standard output. Exit status 1 when some level could not be built, or when a\n"
    "check found levels to repair; Ctrl-C stops after the running jobs, leaving\n"
    "every level file whole (exit status 130).\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool batch: " << what << " (see 'shunt-tool help batch')\n";
  return kToolBadInput;
}

// The switch has no default, so a result added to the enum needs its text here; a value without a
// case gives an empty string.
const char* ResultText(ELevelResult result) {
  switch (result) {
    case ELevelResult::Built: return "built";
    case ELevelResult::BuildFailed: return "build failed, queued again";
    case ELevelResult::BuildDropped: return "given up";
    case ELevelResult::NoRecord: return "no level record";
    case ELevelResult::CheckPassed: return "solution works";
    case ELevelResult::CheckRepaired: return "solution repaired";
    case ELevelResult::CheckUnsolvable: return "unsolvable, deleted";
    case ELevelResult::CheckUnsettled: return "no solution within the search's limits, kept";
    case ELevelResult::CheckFailed: return "check failed";
    case ELevelResult::ShortestStored: return "shortest solution stored";
    case ELevelResult::ShortestKept: return "already the shortest";
    case ELevelResult::ShortestUnsettled: return "shortest solution not found";
    case ELevelResult::Recycled: return "recycled";
    case ELevelResult::Restored: return "restored";
  }
  return "";
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.*f", decimals, value);
  return text;
}

// Counts what happened per kind and prints a line for every level finished.
class Progress {
 public:
  // A total of 0 means the number of levels is not known in advance, and both printing methods
  // then leave it out.
  Progress(std::ostream& out, size_t total) : mOut(out), mTotal(total), mStarted(Clock::now()) {}

  void Level(uint16_t levelID, ELevelResult result) {
    ++mCounts[result];
    // A failed build is queued again, so it is counted by kind but not as a finished level. With a
    // total of 3, a level that fails once and then succeeds prints an indented line first and
    // [1/3] only on success.
    if (result == ELevelResult::BuildFailed) {
      mOut << "       level " << levelID << ": " << ResultText(result) << "\n";
      return;
    }
    ++mDone;
    const double elapsed = Elapsed();
    mOut << "[" << mDone;
    // Without a total the line starts [4] instead of [4/20].
    if (mTotal > 0) mOut << "/" << mTotal;
    // The rate is an average since the start, such as 30 levels after 12 s giving 2.50 levels/s.
    // The test on elapsed avoids dividing by zero when the first level ends within one clock tick.
    mOut << "] level " << levelID << ": " << ResultText(result) << "  " << Fixed(elapsed, 1) << " s  "
         << Fixed(elapsed > 0 ? static_cast<double>(mDone) / elapsed : 0, 2) << " levels/s\n";
  }

  void Summary(const std::string& what, bool interrupted) {
    mOut << what << (interrupted ? " interrupted" : " done") << ": " << mDone;
    if (mTotal > 0) mOut << " of " << mTotal;
    mOut << " levels in " << Fixed(Elapsed(), 1) << " s";
    for (const auto& [result, count] : mCounts) {
      // Failed attempts are left out because their levels went back into the queue; listing them
      // would make the kinds add up to more than the finished levels.
      if (result != ELevelResult::BuildFailed) mOut << ", " << count << " " << ResultText(result);
    }
    mOut << "\n";
  }

  size_t Count(ELevelResult result) const {
    // The map holds only results that have occurred, so a missing key means zero. A lookup with
    // find also keeps the method const.
    auto it = mCounts.find(result);
    return it == mCounts.end() ? 0 : it->second;
  }

 private:
  double Elapsed() const { return std::chrono::duration<double>(Clock::now() - mStarted).count(); }

  std::ostream& mOut;
  size_t mTotal;
  size_t mDone = 0;
  Clock::time_point mStarted;
  std::map<ELevelResult, size_t> mCounts;
};

// Steps the tools' routines until they end, sleeping until the next one is due
// but never longer than a poll, so that Ctrl-C is noticed at once.
bool RunRoutines(BatchLevelTools& tools) {
  const auto started = Clock::now();
  for (;;) {
    // Update is given seconds since the loop began, and the due time it returns is compared on the
    // same scale.
    const double now = std::chrono::duration<double>(Clock::now() - started).count();
    const std::optional<double> due = tools.Update(now);
    // Tested before the interrupt, so a Ctrl-C that arrives during the last step still counts as a
    // finished run.
    if (!due) return true;
    if (ToolInterrupt::Requested()) {
      // The tools are stopped before returning, so that Run can print the summary of what was done
      // up to here.
      tools.Stop();
      return false;
    }
    // The due time may already have passed: due at 5.0 with now at 5.3 gives -0.3, clamped to 0,
    // and the loop goes round again without sleeping.
    const double wait = std::clamp(*due - now, 0.0, BatchLevelTools::kPollSeconds);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

// The level table of the working directory, and the hash library saved when
// the command ends.
class BatchSetup {
 public:
  BatchSetup() { Engine::HostEnvironment::SetResourceRoot("Assets/Resources"); }
  ~BatchSetup() {
    // When the level table did not load, Load returned before reaching the library, and there is
    // nothing to save.
    if (BoardHashLibrary::IsLoaded()) {
      BoardHashLibrary::Save();
      // The library must stay loaded until its pending saves are through, so the wait comes
      // between Save and Unload.
      BoardHashLibrary::WaitForPendingSaves();
      BoardHashLibrary::Unload();
    }
    // The tables and the resource root are shared by the whole process, so both are put back to
    // empty for whatever runs next.
    StaticDataMgr::mInstance().Clear();
    Engine::HostEnvironment::SetResourceRoot("");
  }
  BatchSetup(const BatchSetup&) = delete;
  BatchSetup& operator=(const BatchSetup&) = delete;

  bool Load() {
    // The table manager is a shared instance; clearing it first keeps rows of an earlier load out
    // of this one. Only the level table is read after that, as the batch tools run without the
    // other tables.
    StaticDataMgr::mInstance().Clear();
    if (!StaticDataMgr::mInstance().LoadDataBinWorker("Level.bytes", StaticDataMgr::mInstance().mLevelDataMap)) {
      return false;
    }
    BoardHashLibrary::Load();
    return true;
  }
};

int Run(const std::vector<std::string>& args, ToolIO& io) {
  ToolArgs parsed(args, {"seed"}, {"overwrite"});
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  const auto& words = parsed.Positionals();
  if (words.empty()) return Fail(io, "needs build, check, shortest, recycle or restore");
  const std::string& what = words[0];
  const bool ranged = what == "build" || what == "check" || what == "shortest" || what == "recycle";
  if (!ranged && what != "restore") return Fail(io, "unknown batch operation '" + what + "'");
  // The count includes the operation's own word: a ranged one has three words, such as build 10
  // 20, and restore has one.
  if (words.size() != (ranged ? 3u : 1u)) {
    return Fail(io, ranged ? what + " needs a first and a last level id" : "restore takes no level ids");
  }
  if (what != "build" && (parsed.Has("overwrite") || parsed.Has("seed"))) {
    return Fail(io, "--overwrite and --seed are options of build");
  }
  uint16_t first = 0, last = 0;
  if (ranged) {
    std::string error;
    auto range = ToolArgs::LevelRange(words[1], words[2], &error);
    if (!range) return Fail(io, error);
    std::tie(first, last) = *range;
  }
  auto seed = parsed.Number("seed", 0, 4294967295LL);
  // Checked a second time because Number records a bad or out-of-range seed in parsed, after the
  // first check has passed.
  if (!parsed.Ok()) return Fail(io, parsed.Error());

  ToolLogStream log(io.err);
  BatchSetup setup;
  if (!setup.Load()) return Fail(io, "cannot read the level table Assets/Resources/Xml/Level.bytes");
  ToolInterrupt interrupt;
  BatchLevelTools tools(Engine::Platform::Current()->ProcessorCount());
  if (seed) tools.SetSeed(static_cast<uint32_t>(*seed));
  size_t total = 0;
  if (what == "build") {
    total = tools.BatchBuildLevelMap(first, last, !parsed.Has("overwrite"));
  } else if (what == "check") {
    total = tools.CheckLevel(first, last);
  } else if (what == "shortest") {
    total = tools.StoreShortestSolutions(first, last);
  } else if (what == "recycle") {
    // The counter is an int because a uint16_t would wrap from 65535 to 0 and never pass a last id
    // of 65535. The files are counted before the recycling moves them away.
    for (int id = first; id <= last; ++id) {
      total += std::filesystem::exists(BoardLoader::LevelFilePath(static_cast<uint16_t>(id))) ? 1 : 0;
    }
    tools.RecycleLevelFiles(first, last);
  } else {
    // How many levels a restore touches is known only at its end.
    tools.CheckLevelDataFindUsableLevelsInRecycledFolder();
  }
  Progress progress(io.out, total);
  // The callback holds a reference to progress and has to be in place before RunRoutines takes the
  // first step, or early results would go unreported.
  tools.SetLevelReport([&](uint16_t id, ELevelResult result) { progress.Level(id, result); });
  const bool finished = RunRoutines(tools);
  progress.Summary("batch " + what, !finished);
  // 130 is the shell's usual status for a program ended by Ctrl-C (128 + 2), and it takes
  // precedence over whatever the counts would say.
  if (!finished) return 130;
  if (what == "build") {
    // Failed attempts do not matter here, only levels given up or lacking a record. A level that
    // failed twice and was then built leaves the status at success.
    return progress.Count(ELevelResult::BuildDropped) + progress.Count(ELevelResult::NoRecord) ? kToolFailed : kToolOk;
  }
  // Anything but a pass fails the check, a successful repair included: with 10 levels, 9 passed
  // and 1 repaired, 9 differs from 10. An empty range of work compares 0 with 0 and succeeds.
  if (what == "check") return progress.Count(ELevelResult::CheckPassed) == total ? kToolOk : kToolFailed;
  if (what == "shortest") return progress.Count(ELevelResult::ShortestUnsettled) ? kToolFailed : kToolOk;
  return kToolOk;
}

}  // namespace

ToolCommand MakeBatchCommand() {
  return {"batch", "build, check, shorten, recycle and restore ranges of level files", kHelp, Run};
}
