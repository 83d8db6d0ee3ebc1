/*
 * Picks the command named by the first argument and runs it with the arguments that follow. Help
 * requests are answered before any command runs and go to the output stream, while a missing or
 * unknown command is reported on the error stream with the bad-input code.
 */
#include "app/shunt-tool/commands/ToolRunner.h"

#include <algorithm>

#include "app/shunt-tool/commands/CommandList.h"

namespace {

void PrintOverview(std::ostream& out, const std::vector<ToolCommand>& commands) {
  out << "usage: shunt-tool <command> [arguments]\n\n"
         "The level-authoring tools of Shunt.\n\ncommands:\n";
  // Starts at the length of "help", which is not in the list, so the subtractions below cannot
  // wrap around. With a longest name of 7 letters, "help" is followed by 7 - 4 + 2 = 5 spaces.
  size_t width = 4;
  for (const auto& command : commands) width = std::max(width, command.name.size());
  for (const auto& command : commands) {
    out << "  " << command.name << std::string(width - command.name.size() + 2, ' ') << command.summary << "\n";
  }
  out << "  help" << std::string(width - 4 + 2, ' ') << "show the help of one command\n"
      << "\nRun 'shunt-tool help <command>' for a command's arguments.\n";
}

// The result points into the given vector and is valid only while that vector lives; null means no
// such name.
const ToolCommand* Find(const std::vector<ToolCommand>& commands, const std::string& name) {
  for (const auto& command : commands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace

int ToolRunner::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::vector<ToolCommand> commands = AllToolCommands();
  if (args.empty()) {
    PrintOverview(err, commands);
    return kToolBadInput;
  }
  const std::string& name = args[0];
  if (name == "--help" || name == "-h") {
    PrintOverview(out, commands);
    return kToolOk;
  }
  if (name == "help") {
    if (args.size() == 1) {
      PrintOverview(out, commands);
      return kToolOk;
    }
    if (const ToolCommand* command = Find(commands, args[1])) {
      out << command->help;
      return kToolOk;
    }
    err << "shunt-tool: unknown command '" << args[1] << "'\n";
    return kToolBadInput;
  }
  const ToolCommand* command = Find(commands, name);
  if (!command) {
    err << "shunt-tool: unknown command '" << name << "' (see 'shunt-tool --help')\n";
    return kToolBadInput;
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  // Found anywhere after the name, --help wins over the other arguments, so they are not checked.
  if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
    out << command->help;
    return kToolOk;
  }
  ToolIO io{out, err};
  return command->run(rest, io);
}
