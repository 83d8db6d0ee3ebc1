/*
 * Passes the arguments, without the program's own name, and the standard streams to GameRunner.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/shunt/shuntgame/GameRunner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return GameRunner::Run(args, std::cout, std::cerr);
}
