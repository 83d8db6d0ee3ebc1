#include "app/shunt-tool/commands/CommandList.h"

// Factories, one per command file.
ToolCommand MakeVersionCommand();

std::vector<ToolCommand> AllToolCommands() {
  return {
      MakeVersionCommand(),
  };
}
