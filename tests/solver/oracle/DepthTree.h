#pragma once

#include <memory>

#include "tests/solver/oracle/DepthTreeNode.h"

// A search tree: the node of the starting board and, below it, the nodes
// kept so far.
struct DepthTree {
  std::unique_ptr<DepthTreeNode> mRootNode;
};
