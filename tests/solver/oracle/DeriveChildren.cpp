/*
 * Expands one level of tree nodes with ChildExpander and turns its slide results into child nodes.
 * A node's results are gathered first; then the kept ones are checked against the hash dictionary,
 * which the caller passes in and later nodes see as well. A goal ends the level at once. One
 * SearchBoard and its expander serve all nodes whose snapshots fit that board.
 */
#include "tests/solver/oracle/DeriveChildren.h"

#include <memory>
#include <span>

#include "engine/log/Log.h"
#include "solver/search/ChildExpander.h"
#include "solver/core/SearchBoard.h"

using DataOfBoard::BoardSnapshot;

namespace {

// The child's node: its snapshot, its free ranges (listed in the parent's
// block order, as a board that slid a block from the parent keeps it) and
// the move that made it.
DepthTreeNode* AddChildNode(DepthTreeNode& parent, SearchBoard& board, std::span<const SearchBoard::Anchor> state,
                            const ChildExpander::SlideResult& result) {
  // The block order has to be read from the parent's state, so it is taken before Replace moves
  // the block.
  board.Load(state);
  std::vector<uint8_t> order;
  board.BlockOrder(order);
  board.Replace(result.block, result.anchor);
  DepthTreeNode* child = parent.AddChild(board.CreateSnapshot(), board.GetAllBlockMoveData(order));
  child->mMoveBlockID = board.BlockAt(result.block).id;
  child->mMoveDir = result.dir;
  return child;
}

}  // namespace

std::vector<DepthTreeNode*> DeriveChildren(const std::vector<DepthTreeNode*>& curLevelNodeList,
                                           NodeHashDic& allLevelNodeHashDic,
                                           const BlockMoveFilterDelegate& blockMoveFilter,
                                           const CheckGoalDelegate& checkGoalFunction, DepthTreeNode*& foundGoalNode) {
  std::vector<DepthTreeNode*> next;
  next.reserve(20 * curLevelNodeList.size());
  std::unique_ptr<SearchBoard> board;
  std::unique_ptr<ChildExpander> expander;
  std::vector<SearchBoard::Anchor> state;
  std::vector<ChildExpander::SlideResult> results;
  std::vector<std::pair<DepthTreeNode*, int32_t>> kept;
  for (DepthTreeNode* node : curLevelNodeList) {
    const BoardSnapshot& snapshot = *node->mBoardSnapshot;
    if (!board || !board->StateOfSnapshot(snapshot, state)) {
      // Nodes of one search share their blocks; anything else gets its own.
      board = std::make_unique<SearchBoard>(snapshot);
      if (!board->Usable()) {
        Engine::Log::Error("CalculateBoardMoves: the board is too large to search");
        return next;
      }
      // The expander works on this board, so a new board needs a new expander.
      expander = std::make_unique<ChildExpander>(*board, checkGoalFunction, blockMoveFilter);
      state.assign(board->StartState().begin(), board->StartState().end());
    }
    results.clear();
    kept.clear();
    const bool goal = expander->Expand(state, results);
    for (size_t i = 0; i < results.size(); ++i) {
      const ChildExpander::SlideResult& result = results[i];
      // A goal is the last result of its expansion. Children already kept for this node stay in
      // the tree, but are not added to next.
      if (goal && i + 1 == results.size()) {
        foundGoalNode = AddChildNode(*node, *board, state, result);
        next.push_back(foundGoalNode);
        return next;
      }
      if (result.keep) {
        kept.emplace_back(AddChildNode(*node, *board, state, result), result.hash);
      } else {
        // These hashes go in before the kept children are checked, so a kept child with the same
        // hash is dropped below.
        allLevelNodeHashDic.try_emplace(result.hash, 0);
      }
    }
    for (const auto& [child, hash] : kept) {
      if (allLevelNodeHashDic.try_emplace(hash, 0).second) {
        next.push_back(child);
      } else {
        node->DeleteChild(child);
      }
    }
  }
  return next;
}
