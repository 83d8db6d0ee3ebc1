#include "app/shunt-tool/commands/CommandList.h"

// Factories, one per command file.
ToolCommand MakeVersionCommand();
ToolCommand MakeTablesCommand();
ToolCommand MakePrefsCommand();

std::vector<ToolCommand> AllToolCommands() {
  return {
      MakeVersionCommand(),
      MakeTablesCommand(),
      MakePrefsCommand(),
  };
}
