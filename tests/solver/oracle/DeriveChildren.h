#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "solver/search/SearchDelegates.h"
#include "tests/solver/oracle/DepthTreeNode.h"

// The fast solver's step on tree nodes, for comparing it node by node with
// the reference: one level of the search, the next frontier in the same
// order and with the same pruning as BoardSearch; sets foundGoalNode (and
// returns at once) when a goal is reached. The nodes' free ranges are taken
// to be those of their snapshots, as AddChild records them.
using NodeHashDic = std::unordered_map<int32_t, int32_t>;
std::vector<DepthTreeNode*> DeriveChildren(const std::vector<DepthTreeNode*>& curLevelNodeList,
                                           NodeHashDic& allLevelNodeHashDic,
                                           const BlockMoveFilterDelegate& blockMoveFilter,
                                           const CheckGoalDelegate& checkGoalFunction, DepthTreeNode*& foundGoalNode);
