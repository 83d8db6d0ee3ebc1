#pragma once

#include <memory>
#include <string>

#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "board/BoardData.h"

// Reads the one level file a command was given as its only positional
// argument. On bad arguments or a missing, unreadable or malformed file, or
// a board no game can hold (BoardData::PlayProblem), writes
// "shunt-tool <command>: <why>" to io.err and gives null.
std::unique_ptr<DataOfBoard::BoardData> ReadToolBoardFile(const std::string& command, const ToolArgs& args, ToolIO& io);
