/*
 * Builds the tool's command table by calling one factory per command. The factories are declared
 * here by hand instead of through headers, so each must be defined at global scope with external
 * linkage, outside the anonymous namespaces the command files use for their helpers.
 */
#include "app/shunt-tool/commands/CommandList.h"

// Factories, one per command file.
ToolCommand MakeVersionCommand();
ToolCommand MakeTablesCommand();
ToolCommand MakePrefsCommand();
ToolCommand MakeShowCommand();
ToolCommand MakeHashCommand();
ToolCommand MakeSyncMovesCommand();
ToolCommand MakeRepeatedBoardsCommand();
ToolCommand MakeSolveCommand();
ToolCommand MakeCatalogueCommand();
ToolCommand MakeBuildBoardCommand();
ToolCommand MakeBatchCommand();
ToolCommand MakePreviewsCommand();
ToolCommand MakeIconCommand();
ToolCommand MakeUnsolveCommand();
ToolCommand MakeCodeCommand();
ToolCommand MakeFromCodeCommand();
ToolCommand MakeFromTextCommand();
ToolCommand MakeDailyCommand();
ToolCommand MakeClimbCommand();

// A new command needs both a declaration above and an entry here; with the declaration alone it
// builds but is not listed. Only the order of this list matters, not that of the declarations.
std::vector<ToolCommand> AllToolCommands() {
  return {
      MakeVersionCommand(),   MakeTablesCommand(),     MakePrefsCommand(),          MakeShowCommand(),
      MakeHashCommand(),      MakeSyncMovesCommand(),  MakeRepeatedBoardsCommand(), MakeSolveCommand(),
      MakeCatalogueCommand(), MakeBuildBoardCommand(), MakeBatchCommand(),          MakePreviewsCommand(),
      MakeIconCommand(),
      MakeUnsolveCommand(),   MakeCodeCommand(),       MakeFromCodeCommand(),       MakeDailyCommand(),
      MakeFromTextCommand(),  MakeClimbCommand(),
  };
}
