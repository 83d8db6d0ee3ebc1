/*
 * Opens, parses and checks a command's level file in turn, and stops at the first step that fails
 * with one message. Bytes left over after the level only cause a warning, and the board is still
 * returned.
 */
#include "app/shunt-tool/toolkit/ToolBoardFile.h"

#include "engine/io/BinaryReader.h"

std::unique_ptr<DataOfBoard::BoardData> ReadToolBoardFile(const std::string& command, const ToolArgs& args,
                                                          ToolIO& io) {
  const std::string prefix = "shunt-tool " + command + ": ";
  if (!args.Ok() || args.Positionals().size() != 1) {
    io.err << prefix << (args.Ok() ? "expects one level file" : args.Error()) << " (see 'shunt-tool help " << command
           << "')\n";
    return nullptr;
  }
  const std::string& path = args.Positionals()[0];
  std::string error;
  std::optional<Engine::BinaryReader> reader = Engine::BinaryReader::FromFile(path, &error);
  if (!reader) {
    io.err << prefix << error << "\n";
    return nullptr;
  }
  auto board = std::make_unique<DataOfBoard::BoardData>();
  // PlayProblem is asked only after a successful read, and an empty text from it means no problem.
  // Its answer replaces the reader's error, so the message below has the right reason in both
  // cases.
  if (!board->ReadFromStream(*reader, &error) || !(error = board->PlayProblem()).empty()) {
    io.err << prefix << "'" << path << "' is not a level file: " << error << "\n";
    return nullptr;
  }
  // The game ignores what follows a level, but an author wants to know.
  if (!reader->AtEnd()) {
    io.err << prefix << "warning: '" << path << "' has " << reader->Remaining() << " bytes after the level\n";
  }
  return board;
}
