#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/BlockMoveableData.h"
#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/search/SearchDelegates.h"

// The reference the fast solver is checked against: the breadth-first search
// written down plainly on the board model, with one tree node object per
// kept state, free ranges from GetAllBlockMoveData and boards reloaded from
// snapshots for every parent and direction. Slow on purpose; it has to be
// obviously right, not fast.
namespace Oracle {

struct Node {
  int32_t id = 0;
  DataOfBoard::BoardSnapshotPtr snapshot;
  std::vector<DataOfBoard::BlockMoveableData> ranges;
  std::vector<std::unique_ptr<Node>> children;
  Node* parent = nullptr;
  int32_t depth = 0;
  uint8_t moveBlockID = 0;
  GlobalDefine::EMoveDir moveDir = GlobalDefine::EMoveDir::None;
  int32_t nextID = 0;
  int32_t totalSteps = -1;

  Node* AddChild(DataOfBoard::BoardSnapshotPtr childSnapshot, std::vector<DataOfBoard::BlockMoveableData> childRanges);
  void DeleteChild(Node* child);
  int32_t TotalSteps();
};

class ReferenceSolver {
 public:
  std::unique_ptr<DataOfBoard::BoardData> CalculateBoardMoves(const DataOfBoard::BoardData& oriBoard, int maxSteps,
                                                              std::vector<DataOfBoard::BoardSnapshotPtr>& outChain,
                                                              const CheckGoalDelegate& goal,
                                                              const BlockMoveFilterDelegate& filter);

  std::vector<Node*> DeriveChildren(const std::vector<Node*>& current, std::unordered_map<int32_t, int32_t>& visited,
                                    const BlockMoveFilterDelegate& filter, const CheckGoalDelegate& goal,
                                    Node*& foundGoal);

  // Slide results examined since construction.
  uint64_t SlideResults() const { return mSlideResults; }

 private:
  uint64_t mSlideResults = 0;
};

}  // namespace Oracle
