/*
 * Passes the arguments, without the program's own name, and the standard streams to ToolRunner.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/shunt-tool/commands/ToolRunner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return ToolRunner::Run(args, std::cout, std::cerr);
}
