#pragma once

#include <cstdint>
#include <vector>

#include "board/GlobalDefine.h"
#include "engine/core/Component.h"

class Block;
class Board;

// Plays the board from the keyboard, beside the pointer:
//   Tab / Shift+Tab      select the next / previous block
//   arrow keys           move the selection to the nearest block that way
//   Space or Return      pick the selected block up (or put it down)
//   arrow keys, picked   slide it one cell; with Shift as far as it goes
//   Escape               put it down
// Slides go through the block picker, so they are moves like drags, under
// the same guided restriction (the guided block is selected by itself).
// Works while block picking is enabled; the selection ring shows from the
// first key on and while a drag is not in progress. A press on a block with
// the pointer selects it for the keys.
class KeyboardPlay : public Engine::Component {
 public:
  // Set in the scene: the ring drawn around the selection, one per block type.
  std::vector<Engine::Object*> m_SelectionRings;

  uint8_t mSelectedBlockID = 0;
  bool mPicked = false;
  // The player has used the keys: the ring is shown from then on.
  bool mInUse = false;

  // Selects a block by id (0: none) and shows the ring.
  void Select(uint8_t blockID);

 protected:
  void OnUpdate() override;
  void OnAfterUpdate() override;

 private:
  Board* CurrentBoard() const;
  std::vector<Block*> BlocksInOrder(const Board& board) const;
  void Cycle(const Board& board, int step);
  void MoveSelection(const Board& board, GlobalDefine::EMoveDir dir);
  void RefreshRing(const Board* board);
};
