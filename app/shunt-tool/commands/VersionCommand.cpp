/*
 * Builds the command that prints the tool's version and refuses any argument.
 */
#include "app/shunt-tool/toolkit/ToolCommand.h"

#include "app/ShuntVersion.h"

ToolCommand MakeVersionCommand() {
  return {"version", "print the tool's version",
          "usage: shunt-tool version\n\nPrints the version of the authoring tools.\n",
          [](const std::vector<std::string>& args, ToolIO& io) {
            if (!args.empty()) {
              io.err << "shunt-tool version: takes no arguments\n";
              return static_cast<int>(kToolBadInput);
            }
            io.out << "shunt-tool " << kShuntVersion << "\n";
            return static_cast<int>(kToolOk);
          }};
}
