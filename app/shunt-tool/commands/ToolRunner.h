#pragma once

#include <ostream>
#include <string>
#include <vector>

// Dispatches `shunt-tool <command> [args…]`, including the `help` and
// `--help` forms; returns the process exit code.
class ToolRunner {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
