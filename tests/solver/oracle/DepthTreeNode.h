#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BlockMoveableData.h"
#include "board/BoardSnapshot.h"
#include "board/GlobalDefine.h"

// One board state of a search tree, reached from its parent by one slide of
// one block. A node owns its children; a child's parent outlives it.
class DepthTreeNode {
 public:
  using BlockMoveableDataList = std::vector<DataOfBoard::BlockMoveableData>;

  DepthTreeNode(DataOfBoard::BoardSnapshotPtr snapshot, BlockMoveableDataList ranges);
  DepthTreeNode(const DepthTreeNode&) = delete;
  DepthTreeNode& operator=(const DepthTreeNode&) = delete;

  bool IsRoot() const { return mParent == nullptr; }
  // A new child holding the state, numbered by mNextID; the move that leads
  // to it is the caller's to set.
  DepthTreeNode* AddChild(DataOfBoard::BoardSnapshotPtr snapshot, BlockMoveableDataList ranges);
  // Removes (and destroys) that child or, when it is not one, the first
  // child with an equal snapshot.
  void DeleteChild(const DepthTreeNode* node);
  // Moves from the root: a slide continuing the parent's slide (same block,
  // same direction) is no new move. Cached once computed.
  int32_t TotalSteps();

  int32_t mID = 0;
  DataOfBoard::BoardSnapshotPtr mBoardSnapshot;
  // Free ranges of every block in this state, in block order.
  BlockMoveableDataList mBlockMoveableDataList;
  std::vector<std::unique_ptr<DepthTreeNode>> mChildren;
  DepthTreeNode* mParent = nullptr;
  int32_t mDepth = 0;
  uint8_t mMoveBlockID = 0;
  GlobalDefine::EMoveDir mMoveDir = GlobalDefine::EMoveDir::None;
  int32_t mNextID = 0;
  int32_t mTotalSteps = -1;
};
