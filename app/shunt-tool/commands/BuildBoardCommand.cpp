/*
 * Builds one random board, replaces the builder's solution with the exact search's, and writes the
 * result as a level file. Run validates the arguments and the output folder first, since a build
 * can take long. The build itself runs inside a block that holds one of two hash libraries, a
 * scratch one or the working directory's. The chain of snapshots that comes out passes through
 * StoreShortest and becomes the board's stored moves. An interrupt or a failed build returns
 * before any output file is opened.
 */
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "harness/ToolArgs.h"
#include "app/shunt-tool/commands/ToolBlockTypes.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolInterrupt.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "board/BoardText.h"
#include "game/boardview/IOHelper.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHelp =
    "usage: shunt-tool build-board --moves T --size N [--types all|h2,v3,...] [--seed S]\n"
    "                              [--library] --out FILE\n"
    "\n"
    "Builds one random N x N board (N from 5 to 8) whose solution needs about T\n"
    "moves (within T / 5 either way) and writes it as a level file with its truly\n"
    "shortest solution: the builder measures candidates with the map editor's\n"
    "pruned search, and the exact search (solve --exact) then finds the solution\n"
    "stored, which can be shorter than the builder's. Prints the board, the\n"
    "stored move count and the seconds taken.\n"
    "\n"
    "  --types    the block kinds the board may use: all (the default) or a comma\n"
    "             list of h2 h3 h4 v2 v3 v4 sq2\n"
    "  --seed     the generator's seed (default: the clock's milliseconds); the same\n"
    "             seed builds the same board\n"
    "  --library  use and extend the hash library of the working directory\n"
    "             (Assets/MapEditor/HashLibrary) as the map editor does: faster over\n"
    "             many builds, but a seed then repeats a board only while the\n"
    "             library stays the same. Without it every build starts from an\n"
    "             empty library of its own.\n"
    "\n"
    "Exit status 1 when no board was found after 50 attempts; Ctrl-C stops the\n"
    "build without writing anything.\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool build-board: " << what << " (see 'shunt-tool help build-board')\n";
  return kToolBadInput;
}

// An empty hash library that lives in a scratch working directory for the
// length of one build, so that the library's saves never touch the user's
// files and a seed always repeats its board.
class ScratchHashLibrary {
 public:
  ScratchHashLibrary() : mOld(fs::current_path()) {
    // The process id keeps the folders of two builds running at the same time apart.
    mFolder = fs::temp_directory_path() / ("shunt_build_board_" + std::to_string(::getpid()));
    fs::create_directories(mFolder);
    // The library finds its files relative to the working directory, so the directory has to
    // change before Load.
    fs::current_path(mFolder);
    BoardHashLibrary::Load();
  }
  ~ScratchHashLibrary() {
    // Pending saves still write below the scratch folder, so they must end before the directory
    // changes back and the folder is removed.
    BoardHashLibrary::WaitForPendingSaves();
    BoardHashLibrary::Unload();
    // The process leaves the folder before deleting it, as some systems refuse to remove a current
    // directory.
    fs::current_path(mOld);
    std::error_code ec;
    // The form with an error code is used because an exception leaving a destructor would end the
    // program; a leftover folder is tolerated.
    fs::remove_all(mFolder, ec);
  }
  ScratchHashLibrary(const ScratchHashLibrary&) = delete;
  ScratchHashLibrary& operator=(const ScratchHashLibrary&) = delete;

 private:
  fs::path mOld;
  fs::path mFolder;
};

// The counterpart of ScratchHashLibrary for --library: it loads the library of the current working
// directory and saves what the build added. Save comes before the wait, and Unload last, so the
// entries are on disk before they are dropped.
class WorkingHashLibrary {
 public:
  WorkingHashLibrary() { BoardHashLibrary::Load(); }
  ~WorkingHashLibrary() {
    BoardHashLibrary::Save();
    BoardHashLibrary::WaitForPendingSaves();
    BoardHashLibrary::Unload();
  }
  WorkingHashLibrary(const WorkingHashLibrary&) = delete;
  WorkingHashLibrary& operator=(const WorkingHashLibrary&) = delete;
};

// The builder measures candidates with the pruned search, whose solution is
// the shortest only among the moves it explores; the level keeps the truly
// shortest one. The builder's solution bounds the exact search, so it only
// looks that far.
void StoreShortest(DataOfBoard::BoardData& board, std::vector<DataOfBoard::BoardSnapshotPtr>& chain, ToolIO& io) {
  ExactSearchLimits limits;
  // The builder's count is an upper bound: with 14 steps from the builder, a solution of 15 is of
  // no interest, while one of 12 replaces it.
  limits.maxMoves = board.mUseSteps;
  limits.skipBeyondReach = true;
  std::vector<DataOfBoard::BoardSnapshotPtr> shortest;
  const ExactSearchResult exact = AutomaticBoardBuilder::SolveBoardExact(board, shortest, limits);
  // An unsettled search is no error. Chain and step count stay as the builder left them, and Run
  // goes on to write the board.
  if (exact.mOutcome != EExactOutcome::Solved || shortest.empty()) {
    io.err << "shunt-tool build-board: warning: the exact search could not settle the board; its solution is the "
              "builder's and may not be the shortest\n";
    return;
  }
  chain = std::move(shortest);
  // The step count must follow the chain, because Run builds the stored moves from that same
  // chain. Replacing a chain of 14 moves with one of 12 sets mUseSteps to 12.
  board.mUseSteps = static_cast<uint16_t>(DataOfBoard::BoardMoves::CreateFromSnapshotList(chain).Count());
}

int Run(const std::vector<std::string>& args, ToolIO& io) {
  ToolArgs parsed(args, {"moves", "size", "types", "seed", "out"}, {"library"});
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  if (!parsed.Positionals().empty()) return Fail(io, "takes no positional arguments");
  auto moves = parsed.Number("moves", 1, 50);
  auto size = parsed.Number("size", 5, 8);
  auto seed = parsed.Number("seed", 0, 4294967295LL);
  // Number notes its errors in parsed, so one check covers all three values. An option that is
  // merely absent is no error and is caught by the next line.
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  if (!moves || !size) return Fail(io, "needs --moves and --size");
  const auto out = parsed.Value("out");
  if (!out || out->empty()) return Fail(io, "needs --out FILE");
  const auto excluded = ExcludedToolBlockTypes(parsed.ValueOr("types", "all"));
  if (!excluded) {
    return Fail(io, "--types takes all or a comma list of h2 h3 h4 v2 v3 v4 sq2, not '" + *parsed.Value("types") + "'");
  }
  // Made absolute so that a bare file name gets a parent folder to test; board.bytes alone has an
  // empty parent path. It also keeps the target independent of the scratch library's change of
  // directory.
  const fs::path outPath = fs::absolute(*out);
  std::error_code ec;
  if (!fs::is_directory(outPath.parent_path(), ec)) {
    return Fail(io, "the folder of '" + *out + "' does not exist");
  }

  ToolLogForward log(io.err);
  ToolInterrupt interrupt;
  // The seed in use is printed at the end, also on failure, so a run seeded by the clock can be
  // repeated with --seed.
  const uint32_t useSeed = seed ? static_cast<uint32_t>(*seed) : AutomaticBoardBuilder::ClockSeed();
  std::vector<DataOfBoard::BoardSnapshotPtr> chain;
  std::unique_ptr<DataOfBoard::BoardData> board;
  const auto started = std::chrono::steady_clock::now();
  {
    // Just one of the two is created. Both go out of scope at the end of this block, so the
    // library is unloaded and the working directory restored before the exact search and the
    // writing.
    std::unique_ptr<ScratchHashLibrary> scratch;
    std::unique_ptr<WorkingHashLibrary> working;
    if (parsed.Has("library")) {
      working = std::make_unique<WorkingHashLibrary>();
    } else {
      scratch = std::make_unique<ScratchHashLibrary>();
    }
    const auto size8 = static_cast<uint8_t>(*size);
    // The size is passed for both dimensions, as the boards are square. The interrupt flag goes
    // along so that Ctrl-C can end the search from inside.
    board = AutomaticBoardBuilder::BuildABoard(static_cast<int>(*moves), size8, size8, chain,
                                               *excluded, useSeed,
                                               &ToolInterrupt::Flag());
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
  char took[32];
  std::snprintf(took, sizeof(took), "%.2f", seconds.count());
  // Tested before the null board, so a build cut short reports the interrupt instead of a board
  // that could not be found. A board completed just before Ctrl-C is dropped too.
  if (ToolInterrupt::Requested()) {
    io.err << "shunt-tool build-board: interrupted after " << took << " s; nothing written\n";
    return 130;
  }
  if (!board) {
    io.err << "shunt-tool build-board: no board found for " << *moves << " moves on " << *size << "x" << *size
           << " (seed " << useSeed << ") in " << took << " s\n";
    return kToolFailed;
  }
  StoreShortest(*board, chain, io);
  // Made after StoreShortest, so the file stores whichever chain was kept.
  board->mBoardMoves = std::make_shared<DataOfBoard::BoardMoves>(DataOfBoard::BoardMoves::CreateFromSnapshotList(chain));
  auto writer = IOHelper::CreateFileStreamWriter(outPath.string());
  if (!writer) return kToolBadInput;
  board->WriteToStream(*writer);
  // Success is printed only once Close has succeeded.
  if (!writer->Close()) return kToolBadInput;
  io.out << DataOfBoard::BoardText::ToString(*board) << "\n"
         << board->mBoardMoves->Count() << " moves (target " << *moves << ", seed " << useSeed << ") in " << took
         << " s\nwrote " << *out << "\n";
  return kToolOk;
}

}  // namespace

ToolCommand MakeBuildBoardCommand() {
  return {"build-board", "build one random board needing about T moves", kHelp, Run};
}
