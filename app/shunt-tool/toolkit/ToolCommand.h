#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Exit codes every command keeps to.
enum ToolExit : int {
  kToolOk = 0,
  kToolFailed = 1,      // the command ran and its answer is "no" (a check found problems)
  kToolBadInput = 2,    // bad arguments, missing or malformed files
};

struct ToolIO {
  std::ostream& out;
  std::ostream& err;
};

// One `shunt-tool <name> …` command. `help` is the full text shown by
// `shunt-tool help <name>` and `shunt-tool <name> --help`; its first line is
// the usage line.
struct ToolCommand {
  std::string name;
  std::string summary;
  std::string help;
  std::function<int(const std::vector<std::string>& args, ToolIO& io)> run;
};
