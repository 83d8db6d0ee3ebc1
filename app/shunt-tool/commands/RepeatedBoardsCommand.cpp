/*
 * Finds levels whose starting board repeats an earlier one and, if asked, removes their files. The
 * command takes the level ids from the static data tables, clears those tables again, and gives
 * the ids and the Levels folder to RepeatedBoards. The search is finished before the first file is
 * deleted, so deleting cannot change what counts as a repeat.
 */
#include <filesystem>

#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "authoring/checks/RepeatedBoards.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/HostEnvironment.h"

namespace {

constexpr const char* kHelp =
    "usage: shunt-tool repeated-boards [--delete]\n"
    "\n"
    "Lists, one line each, the levels of the level table whose starting board\n"
    "repeats an earlier level's (the same kinds of block on the same cells), with\n"
    "the tables and level files of the resource root ($SHUNT_RESOURCE_ROOT, else\n"
    "Assets/Resources). --delete removes the repeats' level files, so that the next\n"
    "'batch build' makes new boards for them. Exit status 1 when there are repeats.\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool repeated-boards: " << what << "\n";
  return kToolBadInput;
}

}  // namespace

ToolCommand MakeRepeatedBoardsCommand() {
  return {"repeated-boards", "list (or delete) level files whose board repeats an earlier level's", kHelp,
          [](const std::vector<std::string>& argv, ToolIO& io) {
            ToolArgs args(argv, {}, {"delete"});
            if (!args.Ok()) return Fail(io, args.Error());
            if (!args.Positionals().empty()) return Fail(io, "takes no file names (see --help)");
            const std::string root = Engine::HostEnvironment::ResourceRoot();
            StaticDataMgr& data = StaticDataMgr::mInstance();
            // The table manager is one shared instance, so it is emptied before loading and again
            // once the ids are copied out.
            data.Clear();
            std::vector<uint16_t> ids;
            {
              ToolLogForward log(io.err);
              if (!data.LoadData()) {
                log.Flush();
                return Fail(io, "the tables under " + root + " do not load");
              }
              for (const LevelData& level : data.mLevelDataMap) ids.push_back(level.mID);
              data.Clear();
            }
            const std::filesystem::path levels = std::filesystem::path(root) / "Levels";
            const auto repeats = RepeatedBoards::Find(ids, levels.string());
            for (const RepeatedBoards::Repeat& repeat : repeats) {
              io.out << "level " << repeat.mLevelID << ": the same board as level " << repeat.mFirstLevelID;
              if (args.Has("delete")) {
                std::error_code error;
                // The error_code form does not throw: a file that cannot be removed is named in
                // its own output line and the loop goes on with the next repeat. Level 12
                // repeating level 5 means that 12.bytes goes and 5.bytes stays.
                std::filesystem::remove(levels / (std::to_string(repeat.mLevelID) + ".bytes"), error);
                io.out << (error ? ", not deleted: " + error.message() : ", deleted");
              }
              io.out << "\n";
            }
            // Finding repeats gives the failed status even when --delete has removed them. The
            // cast makes this return an int like those of Fail, as a lambda with a deduced return
            // type needs.
            return static_cast<int>(repeats.empty() ? kToolOk : kToolFailed);
          }};
}
