/*
 * Brings the level sheet into line with the solutions stored in the level files. The command only
 * fills the options, leaves the work to LevelMoveSync and passes on its report: changes go to
 * standard output, skipped levels to standard error. This way the list of changes can be piped on
 * its own.
 */
#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "authoring/checks/LevelMoveSync.h"

namespace {

constexpr const char* kHelp =
    "usage: shunt-tool sync-moves [--sheets DIR] [--levels DIR] [--dry-run]\n"
    "\n"
    "After a batch build, makes the level sheet Level.tsv of --sheets (default\n"
    "Assets/Tables) state what the level files of --levels (default\n"
    "Assets/Resources/Levels) hold:\n"
    "  1. within each run of like levels of a category (consecutive ids with the\n"
    "     same size and allowed block types) the files are put in order of their\n"
    "     stored solution's length, so that the category's curve rises;\n"
    "  2. each row's mUnlockMoveCnt becomes the length of its file's stored\n"
    "     solution.\n"
    "Prints one line per change; --dry-run prints them and changes nothing. Rebuild\n"
    "the tables afterwards (shunt-tool tables build). Levels without a file or a\n"
    "stored solution keep their row; they are named on standard error and the\n"
    "exit status is 1.\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool sync-moves: " << what << "\n";
  return kToolBadInput;
}

}  // namespace

ToolCommand MakeSyncMovesCommand() {
  return {"sync-moves", "write the built solution lengths into the level sheet", kHelp,
          [](const std::vector<std::string>& argv, ToolIO& io) {
            ToolArgs args(argv, {"sheets", "levels"}, {"dry-run"});
            if (!args.Ok()) return Fail(io, args.Error());
            if (!args.Positionals().empty()) return Fail(io, "takes no file names (see --help)");
            LevelMoveSync::Options options;
            // The option's present value serves as the fallback, so the default folders are set in
            // LevelMoveSync::Options alone. The help text states them as well and must follow a
            // change there.
            options.mSheetFolder = args.ValueOr("sheets", options.mSheetFolder);
            options.mLevelFolder = args.ValueOr("levels", options.mLevelFolder);
            options.mDryRun = args.Has("dry-run");
            std::string error;
            auto report = LevelMoveSync::Run(options, &error);
            // No report means that the run itself failed, with the reason in error. Skipped levels
            // are not such a failure: they come inside a report.
            if (!report) return Fail(io, error);
            for (const std::string& line : report->mChanges) io.out << line << "\n";
            for (const std::string& line : report->mSkipped) io.err << line << "\n";
            // Counts the printed change lines: three of them give "3 changes made", or "3 changes
            // to make" with --dry-run.
            io.out << report->mChanges.size() << (options.mDryRun ? " changes to make" : " changes made") << "\n";
            // One skipped level is enough for the failed status, even when other changes were
            // made.
            return static_cast<int>(report->mSkipped.empty() ? kToolOk : kToolFailed);
          }};
}
