/*
 * Searches breadth first on the board model, one tree level per DeriveChildren call, until a goal,
 * an empty level or the step limit ends it. States are told apart by snapshot hash, and a slide of
 * a block that is not red is followed only when it increases the move ranges. Answers are also
 * written to BoardHashLibrary and read back from it, so what is stored there can cut a search
 * short. The nodes form a tree owned by the root, which lives as long as the call.
 */
#include "tests/solver/oracle/ReferenceSolver.h"

#include <algorithm>

#include "board/BlockData.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"

using DataOfBoard::BlockData;
using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;
using EMoveDir = GlobalDefine::EMoveDir;

namespace Oracle {

Node* Node::AddChild(BoardSnapshotPtr childSnapshot, std::vector<DataOfBoard::BlockMoveableData> childRanges) {
  auto child = std::make_unique<Node>();
  child->snapshot = std::move(childSnapshot);
  child->ranges = std::move(childRanges);
  child->parent = this;
  child->depth = depth + 1;
  child->id = nextID++;
  children.push_back(std::move(child));
  return children.back().get();
}

void Node::DeleteChild(Node* child) {
  for (auto it = children.begin(); it != children.end(); ++it) {
    if (it->get() == child) {
      // Erasing destroys the child and its subtree, and invalidates the iterator, so the loop has
      // to end here.
      children.erase(it);
      return;
    }
  }
}

int32_t Node::TotalSteps() {
  // The cached value does not follow later changes, so the move fields must be set first;
  // DeriveChildren sets them right after AddChild.
  if (totalSteps != -1) return totalSteps;
  int32_t steps = 0;
  for (Node* node = this; node->parent != nullptr; node = node->parent) {
    if (node->moveBlockID != node->parent->moveBlockID || node->moveDir != node->parent->moveDir) steps += 1;
  }
  totalSteps = steps;
  return steps;
}

std::unique_ptr<BoardData> ReferenceSolver::CalculateBoardMoves(const BoardData& oriBoard, int maxSteps,
                                                                std::vector<BoardSnapshotPtr>& outChain,
                                                                const CheckGoalDelegate& goal,
                                                                const BlockMoveFilterDelegate& filter) {
  Node root;
  root.snapshot = oriBoard.CreateSnapshot();
  root.ranges = oriBoard.GetAllBlockMoveData();
  const int32_t rootHash = root.snapshot->Hash();
  std::unordered_map<int32_t, int32_t> visited;
  visited[rootHash] = 0;
  std::vector<Node*> frontier = {&root};
  int p = 1;
  if (maxSteps <= 0) return nullptr;
  while (true) {
    Node* found = nullptr;
    std::vector<Node*> next = DeriveChildren(frontier, visited, filter, goal, found);
    // A found goal is in next as well, so testing for an empty level first cannot miss it.
    if (next.empty()) {
      // An empty level at the last allowed step, where p equals maxSteps, is not recorded.
      if (p < maxSteps) BoardHashLibrary::Add(rootHash, BoardHashLibrary::NoAnswer);
      return nullptr;
    }
    if (found != nullptr) {
      auto board = BoardData::CreateFromSnapshot(*found->snapshot);
      // Steps can be fewer than tree levels: a goal at depth 3 whose last two slides move one
      // block the same way gives 2.
      board->mUseSteps = static_cast<uint16_t>(found->TotalSteps());
      // The chain keeps the snapshots, not the nodes, because the tree goes away with root on
      // return.
      std::vector<BoardSnapshotPtr> chain;
      for (Node* node = found; node != nullptr; node = node->parent) chain.push_back(node->snapshot);
      std::reverse(chain.begin(), chain.end());
      outChain = chain;
      BoardHashLibrary::Add(rootHash, static_cast<int16_t>(found->TotalSteps()));
      return board;
    }
    std::vector<Node*> removal;
    for (Node* node : next) {
      // One state known to have no answer ends the whole search, not just its own branch, and the
      // starting board is recorded the same way.
      if (BoardHashLibrary::CheckHash(node->snapshot->Hash()) == BoardHashLibrary::NoAnswer) {
        BoardHashLibrary::Add(rootHash, BoardHashLibrary::NoAnswer);
        return nullptr;
      }
      if (node->TotalSteps() >= maxSteps) removal.push_back(node);
    }
    for (Node* node : removal) next.erase(std::find(next.begin(), next.end(), node));
    if (p >= maxSteps) return nullptr;
    p += 1;
    // These plain pointers stay valid because the nodes are held by unique_ptr in their parents'
    // lists, which can grow without moving the nodes themselves.
    frontier = next;
  }
}

std::vector<Node*> ReferenceSolver::DeriveChildren(const std::vector<Node*>& current,
                                                   std::unordered_map<int32_t, int32_t>& visited,
                                                   const BlockMoveFilterDelegate& filter, const CheckGoalDelegate& goal,
                                                   Node*& foundGoal) {
  std::vector<Node*> next;
  BoardData parentBoard;
  BoardData scratchBoard;
  for (Node* node : current) {
    parentBoard.LoadFromSnapshot(*node->snapshot);
    std::vector<Node*> kept;
    for (const BlockData& block : parentBoard.BlockDic()) {
      if (filter && !filter(parentBoard, block)) continue;
      for (EMoveDir dir : {EMoveDir::Left, EMoveDir::Right, EMoveDir::Up, EMoveDir::Down}) {
        const bool horizontal = dir == EMoveDir::Left || dir == EMoveDir::Right;
        if (horizontal && !BlockData::CanMoveHorizontally(block.Type())) continue;
        if (!horizontal && !BlockData::CanMoveVertically(block.Type())) continue;
        // Each direction starts from the node's own state; without the reload a slide would go on
        // from where the previous one stopped.
        scratchBoard.LoadFromSnapshot(*node->snapshot);
        while (scratchBoard.TryBlockMove(block.BlockID(), dir)) {
          mSlideResults += 1;
          auto ranges = scratchBoard.GetAllBlockMoveData();
          BoardSnapshotPtr snapshot = scratchBoard.CreateSnapshot();
          // The goal is tested before the range and visited checks, so a goal state is taken even
          // if its hash has been met before.
          if (goal(*snapshot)) {
            Node* child = node->AddChild(snapshot, ranges);
            child->moveBlockID = block.BlockID();
            child->moveDir = dir;
            foundGoal = child;
            next.push_back(child);
            return next;
          }
          // The ranges are compared with those of the node, not of the previous stop on the same
          // slide.
          if (block.IsRed() || AutomaticBoardBuilder::IsMoveRangeIncreased(node->ranges, ranges)) {
            Node* child = node->AddChild(snapshot, ranges);
            child->moveBlockID = block.BlockID();
            child->moveDir = dir;
            kept.push_back(child);
          } else if (visited.count(snapshot->Hash()) == 0) {
            // This is marked at once, while kept children wait for the loop below, so a kept child
            // of this node with the same hash loses to it even if it was made earlier.
            visited[snapshot->Hash()] = 0;
          }
        }
      }
    }
    for (Node* child : kept) {
      // Of two kept children with one hash the first stays, so the order of blocks and directions
      // decides which move the tree records.
      if (visited.count(child->snapshot->Hash()) == 0) {
        next.push_back(child);
        visited[child->snapshot->Hash()] = 0;
      } else {
        node->DeleteChild(child);
      }
    }
  }
  return next;
}

}  // namespace Oracle
