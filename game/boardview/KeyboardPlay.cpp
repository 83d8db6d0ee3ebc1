/*
 * Turns key presses into a selected block, a picked-up state and slides. In each update the
 * selection is first brought in line with the board, the guided restriction and the pointer, and
 * then at most one key action is carried out. The arrow keys either slide the picked block through
 * BlockPicker or move the selection. Afterwards RefreshRing draws the result from
 * mSelectedBlockID, mPicked and mInUse, the three fields that carry state from frame to frame.
 */
#include "game/boardview/KeyboardPlay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/boardview/Block.h"
#include "game/boardview/BlockPicker.h"
#include "game/boardview/Board.h"

using EMoveDir = GlobalDefine::EMoveDir;

namespace {

const std::pair<const char*, EMoveDir> kArrows[] = {
    {"Left", EMoveDir::Left}, {"Right", EMoveDir::Right}, {"Up", EMoveDir::Up}, {"Down", EMoveDir::Down}};

bool ShiftHeld(const Engine::Input& input) { return input.IsKeyHeld("Left Shift") || input.IsKeyHeld("Right Shift"); }

// A block's centre in cells (column right, row down).
std::pair<float, float> CentreInCells(const Block& block) {
  float row = 0, col = 0;
  const auto& cells = block.mBlockData->Cells();
  for (const auto* cell : cells) {
    row += cell->mRow;
    col += cell->mCol;
  }
  // The floor of 1 avoids dividing by zero for a block without cells. A block on row 2, columns 1
  // to 3, sums to row 6 and column 6 and gives the centre (2, 2).
  const float n = static_cast<float>(std::max<size_t>(1, cells.size()));
  return {row / n, col / n};
}

}  // namespace

Board* KeyboardPlay::CurrentBoard() const { return BlockPicker::mInstance ? BlockPicker::mInstance->mBoard : nullptr; }

std::vector<Block*> KeyboardPlay::BlocksInOrder(const Board& board) const {
  std::vector<Block*> blocks;
  for (const auto& [id, block] : board.mBlockDic) {
    // Blocks without data or cells are left out here, so the sort below, Cycle and MoveSelection
    // can use the data of what is returned without testing it.
    if (block->mBlockData && block->mBlockData->GetLeftTopCell()) blocks.push_back(block);
  }
  // Reading order of the left-top cells, as the eye walks the board.
  std::sort(blocks.begin(), blocks.end(), [](const Block* a, const Block* b) {
    const auto* ca = a->mBlockData->GetLeftTopCell();
    const auto* cb = b->mBlockData->GetLeftTopCell();
    return ca->mRow != cb->mRow ? ca->mRow < cb->mRow : ca->mCol < cb->mCol;
  });
  return blocks;
}

void KeyboardPlay::Select(uint8_t blockID) {
  mSelectedBlockID = blockID;
  mInUse = true;
}

void KeyboardPlay::Cycle(const Board& board, int step) {
  const auto blocks = BlocksInOrder(board);
  if (blocks.empty()) return;
  int index = -1;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i]->mBlockData->BlockID() == mSelectedBlockID) index = static_cast<int>(i);
  }
  const int count = static_cast<int>(blocks.size());
  // With nothing selected, a forward step starts at the first block and a backward one at the
  // last. Otherwise the index wraps: the remainder of a negative number is negative in C++, so
  // count is added before the second remainder. With 5 blocks, index 0 and step -1 give (-1 + 5) %
  // 5 = 4.
  index = index < 0 ? (step > 0 ? 0 : count - 1) : ((index + step) % count + count) % count;
  Select(blocks[static_cast<size_t>(index)]->mBlockData->BlockID());
}

void KeyboardPlay::MoveSelection(const Board& board, EMoveDir dir) {
  const Block* current = board.GetBlock(mSelectedBlockID);
  if (!current || !current->mBlockData) {
    Cycle(board, 1);
    return;
  }
  const auto [fromRow, fromCol] = CentreInCells(*current);
  const Block* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Block* block : BlocksInOrder(board)) {
    if (block == current) continue;
    const auto [row, col] = CentreInCells(*block);
    const float dRow = row - fromRow, dCol = col - fromCol;
    float along = 0, across = 0;
    switch (dir) {
      case EMoveDir::Left: along = -dCol; across = dRow; break;
      case EMoveDir::Right: along = dCol; across = dRow; break;
      case EMoveDir::Up: along = -dRow; across = dCol; break;
      case EMoveDir::Down: along = dRow; across = dCol; break;
      default: break;
    }
    // Blocks behind the current one, or less than a quarter cell or so ahead, are no candidates in
    // this direction.
    if (along <= 0.25f) continue;
    // Sideways distance costs double, so a block straight ahead beats a nearer one off to the
    // side. Going right from (2, 2), a block centred at (2, 5) scores 3 and one at (3, 4) scores 2
    // + 2 = 4, so the first is chosen. On a tie the earlier block in reading order stays.
    const float score = along + 2.0f * std::abs(across);
    if (score < bestScore) {
      bestScore = score;
      best = block;
    }
  }
  if (best) Select(best->mBlockData->BlockID());
}

void KeyboardPlay::OnUpdate() {
  Board* board = CurrentBoard();
  // Keys are ignored during a pointer drag, so the two inputs never move blocks at the same time.
  if (!board || !BlockPicker::Enabled() || BlockPicker::CurDragInfo()) return;
  const Engine::Input& input = Engine::Input::Current();
  const BlockPicker& picker = *BlockPicker::mInstance;
  // When the guide moves on to another block, the selection follows it, but only once the keys are
  // in use. The new block starts put down, so an arrow key cannot slide it before it is picked.
  if (picker.mPickOnlyOneBlockID != 0 && mSelectedBlockID != picker.mPickOnlyOneBlockID && mInUse) {
    mSelectedBlockID = picker.mPickOnlyOneBlockID;
    mPicked = false;
  }
  // The selected id may not exist on the current board. Falling back to 0 makes the next key
  // choose a block afresh.
  if (!board->GetBlock(mSelectedBlockID)) {
    mSelectedBlockID = 0;
    mPicked = false;
  }
  const bool restricted = picker.mPickOnlyOneBlockID != 0;
  // The keys carry on from the block the pointer last pressed.
  if (input.IsPointerDown()) {
    const Engine::Vector2 at = input.GetPointerPosition();
    if (const Block* pressed = BlockPicker::GetRayCastBlock({at.x, at.y, 0}); pressed && pressed->mBlockData) {
      if (!restricted || pressed->mBlockData->BlockID() == picker.mPickOnlyOneBlockID) {
        mSelectedBlockID = pressed->mBlockData->BlockID();
        mPicked = false;
      }
    }
  }
  if (input.IsKeyDown("Tab")) {
    mPicked = false;
    if (restricted) {
      Select(picker.mPickOnlyOneBlockID);
    } else {
      Cycle(*board, ShiftHeld(input) ? -1 : 1);
    }
    return;
  }
  if (input.IsKeyDown("Space") || input.IsKeyDown("Return")) {
    // Without a selection the first press only selects a block; it takes a second press to pick it
    // up.
    if (mSelectedBlockID == 0) {
      if (restricted) {
        Select(picker.mPickOnlyOneBlockID);
      } else {
        Cycle(*board, 1);
      }
    } else {
      mPicked = !mPicked;
      // A pointer press sets the selection without setting mInUse, so this is where the ring comes
      // into view for such a block.
      mInUse = true;
    }
    return;
  }
  if (input.IsKeyDown("Escape") && mPicked) {
    mPicked = false;
    return;
  }
  // Only the first pressed arrow in kArrows order acts in a frame: Left wins over Up when both go
  // down together.
  for (const auto& [key, dir] : kArrows) {
    if (!input.IsKeyDown(key)) continue;
    if (mPicked && mSelectedBlockID != 0) {
      BlockPicker::SlideBlock(mSelectedBlockID, dir, ShiftHeld(input) ? 0 : 1);
    } else if (restricted) {
      Select(picker.mPickOnlyOneBlockID);
    } else if (mSelectedBlockID == 0 || !mInUse) {
      Cycle(*board, 1);
    } else {
      MoveSelection(*board, dir);
    }
    return;
  }
}

void KeyboardPlay::OnAfterUpdate() { RefreshRing(CurrentBoard()); }

void KeyboardPlay::RefreshRing(const Board* board) {
  const Block* selected = board ? board->GetBlock(mSelectedBlockID) : nullptr;
  const bool show = selected && mInUse && BlockPicker::Enabled() && !BlockPicker::CurDragInfo() &&
                    selected->GetObject()->IsShownInHierarchy();
  for (size_t i = 0; i < m_SelectionRings.size(); ++i) {
    Engine::Object* ring = m_SelectionRings[i];
    if (!ring) continue;
    // Ring i belongs to the block type whose value is i + 1, so type 3 uses m_SelectionRings[2].
    // The order set in the scene must match the enum.
    const bool mine = show && static_cast<size_t>(selected->mBlockData->Type()) == i + 1;
    ring->SetShown(mine);
    if (!mine) continue;
    const Engine::Vector3 at = selected->GetObject()->GetPosition();
    // The ring keeps its own z, so following the block does not change its depth.
    ring->SetPosition({at.x, at.y, ring->GetPosition().z});
    ring->SetLocalScale(selected->GetObject()->GetWorldScale());
    if (auto* renderer = ring->GetComponent<Engine::SpriteRenderer>()) {
      // White while choosing, gold while the block is picked up.
      renderer->mColor = mPicked ? Engine::Color::FromBytes(0xFF, 0xC8, 0x2E) : Engine::Color::White();
    }
  }
}
