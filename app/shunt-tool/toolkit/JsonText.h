#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "board/BoardMoves.h"

// The tools' JSON, written by nlohmann-json as the analytics log is: objects
// keep their keys in the order they are added, a value is one line without
// spaces, and a byte of text that is not UTF-8 comes out as U+FFFD.
using ToolJson = nlohmann::ordered_json;

std::string JsonText(const ToolJson& value);
// A move list as [[block id, direction, cells], …].
ToolJson MovesJson(const DataOfBoard::BoardMoves& moves);
