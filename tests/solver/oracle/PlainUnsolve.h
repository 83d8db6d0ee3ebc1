#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"

// The reference for unsolving: the whole reachable set of a board written
// down plainly on the board model, and every state's distance to the
// nearest goal. Slow on purpose; it has to be obviously right.
namespace Oracle {

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshot;

inline std::vector<uint16_t> Codes(const BoardSnapshot& snapshot) {
  return {snapshot.Data().begin(), snapshot.Data().end()};
}

inline bool RedOnExit(const BoardData& board) {
  const auto* red = board.GetRedBlock();
  return red && red->HasCell(board.GetExitCell());
}

// The unsolving written down plainly on the board model: every state by its
// cell codes, children by one-cell slides repeated, distances by a
// breadth-first search from the goals over children derived again.
struct PlainUnsolve {
  size_t states = 0;
  size_t goals = 0;
  int farthest = -1;
  size_t farthestCount = 0;
  std::map<std::vector<uint16_t>, int> distance;
  bool capped = false;

  static std::vector<std::vector<uint16_t>> Children(const std::vector<uint16_t>& codes, uint8_t size) {
    BoardSnapshot snapshot(size, size);
    std::ranges::copy(codes, snapshot.MutableData().begin());
    const auto parent = BoardData::CreateFromSnapshot(snapshot);
    std::vector<std::vector<uint16_t>> children;
    for (const auto& block : parent->BlockDic()) {
      for (GlobalDefine::EMoveDir dir : {GlobalDefine::EMoveDir::Left, GlobalDefine::EMoveDir::Right, GlobalDefine::EMoveDir::Up, GlobalDefine::EMoveDir::Down}) {
        auto copy = BoardData::CreateFromSnapshot(snapshot);
        while (copy->TryBlockMove(block.BlockID(), dir)) children.push_back(Codes(*copy->CreateSnapshot()));
      }
    }
    return children;
  }

  PlainUnsolve(const BoardData& board, size_t cap) {
    const uint8_t size = board.Row();
    std::map<std::vector<uint16_t>, std::vector<std::vector<uint16_t>>> links;
    std::vector<std::vector<uint16_t>> queue = {Codes(*board.CreateSnapshot())};
    links[queue[0]];
    std::vector<std::vector<uint16_t>> goalStates;
    for (size_t at = 0; at < queue.size(); ++at) {
      if (queue.size() > cap) {
        capped = true;
        return;
      }
      BoardSnapshot snapshot(size, size);
      std::ranges::copy(queue[at], snapshot.MutableData().begin());
      if (RedOnExit(*BoardData::CreateFromSnapshot(snapshot))) goalStates.push_back(queue[at]);
      auto children = Children(queue[at], size);
      for (const auto& child : children) {
        if (links.emplace(child, std::vector<std::vector<uint16_t>>{}).second) queue.push_back(child);
      }
      links[queue[at]] = std::move(children);
    }
    states = queue.size();
    goals = goalStates.size();
    std::vector<std::vector<uint16_t>> layer = goalStates;
    for (const auto& goal : goalStates) distance[goal] = 0;
    for (size_t at = 0; at < layer.size(); ++at) {
      const int next = distance[layer[at]] + 1;
      for (const auto& child : links[layer[at]]) {
        if (distance.emplace(child, next).second) layer.push_back(child);
      }
    }
    for (const auto& [codes, d] : distance) {
      if (d > farthest) {
        farthest = d;
        farthestCount = 0;
      }
      if (d == farthest) ++farthestCount;
    }
  }
};

}  // namespace Oracle
