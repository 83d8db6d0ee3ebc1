#pragma once

#include <vector>

#include "app/shunt-tool/toolkit/ToolCommand.h"

// Every command of shunt-tool, in the order `--help` lists them. Each command
// has one source file named after it that defines its factory below.
std::vector<ToolCommand> AllToolCommands();
