/*
 * Hands the arguments after the program name to EditorRunner and returns its exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/shunt-editor/editorapp/EditorRunner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return EditorRunner::Run(args, std::cout, std::cerr);
}
