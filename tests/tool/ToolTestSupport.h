/*
 * Runs a shunt-tool command line inside the test process and returns its status and both streams
 * as text.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/shunt-tool/commands/ToolRunner.h"

struct ToolResult {
  int code;
  std::string out;
  std::string err;
};

inline ToolResult RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = ToolRunner::Run(args, out, err);
  return {code, out.str(), err.str()};
}
