#include "solver/search/ChildExpander.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "solver/search/AutomaticBoardBuilder.h"

using DataOfBoard::BoardData;
using EMoveDir = GlobalDefine::EMoveDir;

namespace {

constexpr EMoveDir kDirs[] = {EMoveDir::Left, EMoveDir::Right, EMoveDir::Up, EMoveDir::Down};

bool IsHorizontal(EMoveDir dir) { return dir == EMoveDir::Left || dir == EMoveDir::Right; }

using GoalFunction = bool (*)(const DataOfBoard::BoardSnapshot&);
using FilterFunction = bool (*)(const BoardData&, const DataOfBoard::BlockData&);

}  // namespace

ChildExpander::ChildExpander(SearchBoard& board, const CheckGoalDelegate& goal, const BlockMoveFilterDelegate& filter)
    : mBoard(board), mGoal(goal), mFilter(filter) {
  if (const GoalFunction* function = goal.target<GoalFunction>()) {
    if (*function == &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit) mGoalKind = GoalKind::RedFindExit;
    if (*function == &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedLeftAndBlocked) {
      mGoalKind = GoalKind::RedLeftAndBlocked;
    }
  }
  if (filter) {
    const FilterFunction* function = filter.target<FilterFunction>();
    const bool redNotMove = function && *function == &AutomaticBoardBuilder::MoveFilter_RedNotMove;
    mFilterKind = redNotMove ? FilterKind::RedNotMove : FilterKind::Other;
  }
  if (board.ExitCell() >= 0) mExitRowStart = board.ExitCell() - (board.Col() - 1);
  // Only blocks that RoomGrew cannot settle by their shape need their room
  // in the parent: squares, and whatever odd shapes a damaged file holds.
  for (size_t i = 0; i < board.BlockCount(); ++i) {
    const SearchBoard::Block& block = board.BlockAt(i);
    mNeedsRoom.push_back((block.movesHorizontally && block.movesVertically) ||
                         (block.movesHorizontally && !block.straightRow) ||
                         (block.movesVertically && !block.straightColumn));
  }
}

bool ChildExpander::Expand(std::span<const SearchBoard::Anchor> parent, std::vector<SlideResult>& out) {
  SearchBoard& board = mBoard;
  board.Load(parent);
  board.RecordHashPrefixes();
  const size_t count = board.BlockCount();
  mParentRoom.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (mNeedsRoom[i]) mParentRoom[i] = board.RoomOf(i);
  }
  board.BlockOrder(mOrder);
  if (mFilterKind == FilterKind::Other) ApplyFilter();

  for (const uint8_t b : mOrder) {
    const SearchBoard::Block& block = board.BlockAt(b);
    if (mFilterKind == FilterKind::RedNotMove && block.red) continue;
    if (mFilterKind == FilterKind::Other && !mMayMove[b]) continue;
    for (const EMoveDir dir : kDirs) {
      if (!(IsHorizontal(dir) ? block.movesHorizontally : block.movesVertically)) continue;
      const SearchBoard::Anchor origin = board.Anchors()[b];
      uint8_t distance = 0;
      while (board.TrySlide(b, dir)) {
        SlideResult result;
        result.block = b;
        result.dir = dir;
        result.distance = ++distance;
        result.anchor = board.Anchors()[b];
        // Only the cells from the first anchor to the block's last cell in its
        // further position changed.
        result.hash =
            board.HashFrom(std::min(origin, result.anchor), std::max(origin, result.anchor) + block.lastOffset);
        if (IsGoal()) {
          out.push_back(result);
          return true;
        }
        result.keep = block.red || RoomGrew(b, dir, origin);
        out.push_back(result);
      }
      if (distance > 0) board.Replace(b, origin);
    }
  }
  return false;
}

int ChildExpander::FirstRedBlock() const {
  const std::span<const uint8_t> reds = mBoard.RedBlocks();
  if (reds.size() == 1) return reds[0];
  if (reds.empty()) return -1;
  // The board model takes the first red block in block order.
  uint8_t first = reds[0];
  for (const uint8_t red : reds) {
    if (mBoard.Anchors()[red] < mBoard.Anchors()[first]) first = red;
  }
  return first;
}

bool ChildExpander::IsGoal() const {
  if (mGoalKind == GoalKind::Other) return mGoal(*mBoard.CreateSnapshot());
  const int red = FirstRedBlock();
  if (red < 0) {
    if (!mToldNoRed) Engine::Log::Error(AutomaticBoardBuilder::kNoRedBlockText);
    mToldNoRed = true;
    return false;
  }
  const auto redValue = static_cast<uint16_t>(red + 1);
  if (mGoalKind == GoalKind::RedFindExit)
    return mBoard.ExitCell() >= 0 && mBoard.CellValue(mBoard.ExitCell()) == redValue;
  if (mExitRowStart < 0 || mBoard.CellValue(mExitRowStart) != redValue) return false;
  int empty = 0;
  for (int c = 2; c < mBoard.Col(); ++c) {
    if (mBoard.CellValue(mExitRowStart + c) == SearchBoard::kEmpty) ++empty;
  }
  return empty < 2;
}

bool ChildExpander::Gained(size_t block, bool horizontal) const {
  if (horizontal) {
    return mBoard.Steps(block, EMoveDir::Left) + mBoard.Steps(block, EMoveDir::Right) > mParentRoom[block].horizontal;
  }
  return mBoard.Steps(block, EMoveDir::Up) + mBoard.Steps(block, EMoveDir::Down) > mParentRoom[block].vertical;
}

bool ChildExpander::RoomGrew(size_t moved, EMoveDir dir, SearchBoard::Anchor origin) const {
  const SearchBoard& board = mBoard;
  const SearchBoard::Block& block = board.BlockAt(moved);
  const bool horizontal = IsHorizontal(dir);
  if ((horizontal ? block.movesVertically : block.movesHorizontally) && Gained(moved, !horizontal)) return true;

  // A block gains room only through a cell the moved block left: walking
  // from such a cell over empty cells, the first block met is the only one
  // whose room along that line can have grown.
  const auto self = static_cast<uint16_t>(moved + 1);
  // Walking on the way the block went only meets the block itself, unless
  // its shape is an odd one.
  const bool straight = horizontal ? block.straightRow : block.straightColumn;
  for (const int offset : board.CellsOf(block)) {
    const int vacated = origin + offset;
    if (board.CellValue(vacated) == self) continue;
    for (const EMoveDir way : kDirs) {
      if (straight && way == dir) continue;
      const int delta = board.Delta(way);
      int cell = vacated + delta;
      while (board.CellValue(cell) == SearchBoard::kEmpty) cell += delta;
      const uint16_t value = board.CellValue(cell);
      if (value == board.WallValue() || value == self) continue;
      const size_t other = value - 1u;
      const bool alongRow = IsHorizontal(way);
      const SearchBoard::Block& met = board.BlockAt(other);
      if (!(alongRow ? met.movesHorizontally : met.movesVertically)) continue;
      // A straight block lying along the line certainly gained: its way
      // towards the vacated cell now runs further, its other way is as it
      // was. Squares can still be held back by their second row or column.
      if (alongRow ? met.straightRow : met.straightColumn) return true;
      if (Gained(other, alongRow)) return true;
    }
  }
  return false;
}

void ChildExpander::ApplyFilter() {
  const std::unique_ptr<BoardData> parent = BoardData::CreateFromSnapshot(*mBoard.CreateSnapshot());
  mMayMove.assign(mBoard.BlockCount(), false);
  for (size_t i = 0; i < mBoard.BlockCount(); ++i) {
    const DataOfBoard::BlockData* block = parent->GetBlock(mBoard.BlockAt(i).id);
    mMayMove[i] = block && mFilter(*parent, *block);
  }
}
