/*
 * Checks how tree nodes number their children, count moves and delete children, using a board of
 * three rows and four columns whose one block slides along the top row. Depth grows with each
 * level, while the step count stays the same when a slide goes on in the parent's direction.
 */
#include <gtest/gtest.h>

#include "tests/solver/oracle/DepthTree.h"
#include "tests/board/BoardRows.h"

using DataOfBoard::BoardSnapshotPtr;
using EMoveDir = GlobalDefine::EMoveDir;

namespace {

BoardSnapshotPtr State(const std::vector<std::string>& rows) { return BoardFromRows(rows)->CreateSnapshot(); }

// The move is set after AddChild and must be in place before TotalSteps is first asked, as that
// answer is cached.
DepthTreeNode* Child(DepthTreeNode& parent, const BoardSnapshotPtr& state, uint8_t block, EMoveDir dir) {
  DepthTreeNode* child = parent.AddChild(state, {});
  child->mMoveBlockID = block;
  child->mMoveDir = dir;
  return child;
}

}  // namespace

TEST(DepthTreeNode, ChildrenAreNumberedAndAContinuedSlideIsNoNewMove) {
  DepthTree tree;
  tree.mRootNode =
      std::make_unique<DepthTreeNode>(State({"RR..", "....", "...."}), DepthTreeNode::BlockMoveableDataList{});
  DepthTreeNode& root = *tree.mRootNode;
  EXPECT_TRUE(root.IsRoot());
  EXPECT_EQ(root.TotalSteps(), 0);

  DepthTreeNode* one = Child(root, State({".RR.", "....", "...."}), 1, EMoveDir::Right);
  // Its state equals the root's, yet it still becomes a child with its own number.
  DepthTreeNode* other = Child(root, State({"RR..", "....", "...."}), 1, EMoveDir::Left);
  EXPECT_EQ(one->mID, 0);
  EXPECT_EQ(other->mID, 1);
  EXPECT_EQ(root.mNextID, 2);
  EXPECT_EQ(one->mDepth, 1);
  EXPECT_FALSE(one->IsRoot());

  // Right, right, left: the second slide is one level deeper but still step 1, and turning back
  // makes step 2.
  DepthTreeNode* further = Child(*one, State({"..RR", "....", "...."}), 1, EMoveDir::Right);
  DepthTreeNode* back = Child(*further, State({".RR.", "....", "...."}), 1, EMoveDir::Left);
  EXPECT_EQ(further->mDepth, 2);
  EXPECT_EQ(further->TotalSteps(), 1) << "the same block the same way continues one move";
  EXPECT_EQ(back->TotalSteps(), 2);
  further->mTotalSteps = 7;
  EXPECT_EQ(further->TotalSteps(), 7) << "cached once computed";
}

TEST(DepthTreeNode, DeleteChildTakesTheNodeOrTheFirstWithAnEqualState) {
  DepthTreeNode root(State({"RR..", "....", "...."}), {});
  DepthTreeNode* a = Child(root, State({".RR.", "....", "...."}), 1, EMoveDir::Right);
  Child(root, State({"..RR", "....", "...."}), 1, EMoveDir::Right);
  // Same state as a, so matching by state alone would delete a, which comes first.
  DepthTreeNode* c = Child(root, State({".RR.", "....", "...."}), 1, EMoveDir::Right);
  root.DeleteChild(c);
  ASSERT_EQ(root.mChildren.size(), 2u);
  EXPECT_EQ(root.mChildren[0].get(), a);

  DepthTreeNode stranger(State({".RR.", "....", "...."}), {});
  // Not a child of root, so the equal state decides: a goes and the ..RR child stays.
  root.DeleteChild(&stranger);
  ASSERT_EQ(root.mChildren.size(), 1u);
  EXPECT_EQ(root.mChildren[0]->mBoardSnapshot->Hash(), State({"..RR", "....", "...."})->Hash());
  EXPECT_EQ(root.mNextID, 3) << "numbers are not reused";
}
