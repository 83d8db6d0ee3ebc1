/*
 * Builds and prunes a search tree whose parents own their children, and counts the moves on a
 * node's path to the root by following the parent links.
 */
#include "tests/solver/oracle/DepthTreeNode.h"

#include <algorithm>

DepthTreeNode::DepthTreeNode(DataOfBoard::BoardSnapshotPtr snapshot, BlockMoveableDataList ranges)
    : mBoardSnapshot(std::move(snapshot)), mBlockMoveableDataList(std::move(ranges)) {}

DepthTreeNode* DepthTreeNode::AddChild(DataOfBoard::BoardSnapshotPtr snapshot, BlockMoveableDataList ranges) {
  auto child = std::make_unique<DepthTreeNode>(std::move(snapshot), std::move(ranges));
  child->mParent = this;
  child->mDepth = mDepth + 1;
  child->mID = mNextID++;
  mChildren.push_back(std::move(child));
  return mChildren.back().get();
}

void DepthTreeNode::DeleteChild(const DepthTreeNode* node) {
  auto it = std::find_if(mChildren.begin(), mChildren.end(), [&](const auto& child) { return child.get() == node; });
  if (it == mChildren.end() && node && node->mBoardSnapshot) {
    it = std::find_if(mChildren.begin(), mChildren.end(), [&](const auto& child) {
      return child->mBoardSnapshot && child->mBoardSnapshot->IsEqual(*node->mBoardSnapshot);
    });
  }
  if (it != mChildren.end()) mChildren.erase(it);
}

int32_t DepthTreeNode::TotalSteps() {
  // The first result is kept, so the block and direction of this node and its ancestors must be
  // set before the first call.
  if (mTotalSteps >= 0) return mTotalSteps;
  int32_t steps = 0;
  for (const DepthTreeNode* node = this; !node->IsRoot(); node = node->mParent) {
    const DepthTreeNode* parent = node->mParent;
    // One block sliding Right, Right, Up counts 2; the root's direction None makes the first slide
    // differ and so count.
    if (node->mMoveBlockID != parent->mMoveBlockID || node->mMoveDir != parent->mMoveDir) ++steps;
  }
  mTotalSteps = steps;
  return steps;
}
