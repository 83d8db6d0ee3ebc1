#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "solver/SearchBoard.h"

// Packs a state of a SearchBoard (the anchor of every block) into one 64-bit
// key. A block only ever stands where its axes take it: a straight block
// keeps its row or column, so it needs just the few bits of its position
// along its axis; a square needs its row and column. Those positions, counted
// from the board's edge, are laid side by side in the key.
//
// The fields are ordered by block id, not by the search's block index, so
// the key of a state does not depend on which state of its set the search
// started from: the same layout always gives the same keys. A slide of one
// cell changes only its block's field, by a fixed amount, so a child's key is
// its parent's plus that amount times the distance.
class StateKeyPacker {
 public:
  using Key = uint64_t;

  // Nullopt when the board is not usable or its blocks need more than 64
  // bits (about twenty straight blocks on an 8 x 8 board fit).
  static std::optional<StateKeyPacker> For(const SearchBoard& board);

  Key Pack(std::span<const SearchBoard::Anchor> anchors) const;
  void Unpack(Key key, std::span<SearchBoard::Anchor> outAnchors) const;
  // What one cell of a slide adds to the key (unsigned wrap-around for
  // slides that lower a field).
  Key Step(size_t block, GlobalDefine::EMoveDir dir) const { return mSteps[block * 4 + static_cast<size_t>(dir)]; }
  int Bits() const { return mBits; }

 private:
  struct Field {
    int shift = 0;
    uint64_t mask = 0;
    int originRow = 0;  // the fixed row of a horizontal block, else 0
    int originCol = 0;  // the fixed column of a vertical block, else 0
    int positions = 1;  // how many columns a field value's row holds: Col - width + 1
    bool horizontal = false;
    bool vertical = false;
  };

  int mStride = 0;
  int mBits = 0;
  std::vector<Field> mFields;  // by block index
  std::vector<Key> mSteps;     // by block index and direction
};
