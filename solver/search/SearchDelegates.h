#pragma once

#include <functional>

#include "board/BlockData.h"
#include "board/BoardData.h"
#include "board/BoardSnapshot.h"

// What makes the search reusable: whether a state is a goal, and whether a
// block may move from a state.
using CheckGoalDelegate = std::function<bool(const DataOfBoard::BoardSnapshot&)>;
using BlockMoveFilterDelegate = std::function<bool(const DataOfBoard::BoardData&, const DataOfBoard::BlockData&)>;
