/*
 * Works out, for one starting board, where each block's position sits in a packed key. The
 * constructor gives every axis a block moves along a bit field, and turns to mixed-radix digits
 * when the bits pass 64 but the ranges still fit a word. Encode, Decode and Step all read this
 * layout, so keys mean something only to the codec that made them.
 */
#include "solver/core/ExactStateCodec.h"

#include <algorithm>
#include <bit>
#include <cmath>

ExactStateCodec::ExactStateCodec(const SearchBoard& board) : mStride(board.Col() + 1) {
  const std::span<const Anchor> start = board.StartState();
  for (size_t i = 0; i < board.BlockCount(); ++i) {
    const SearchBoard::Block& block = board.BlockAt(i);
    // The block's extent around its anchor (the anchor is its first cell in
    // row-major order, so no cell lies above it).
    const int anchorRow = start[i] / mStride - 1;
    const int anchorCol = start[i] % mStride - 1;
    int minCol = 0, maxCol = 0, maxRow = 0;
    for (const int offset : board.CellsOf(block)) {
      const int cell = start[i] + offset;
      minCol = std::min(minCol, cell % mStride - 1 - anchorCol);
      maxCol = std::max(maxCol, cell % mStride - 1 - anchorCol);
      maxRow = std::max(maxRow, cell / mStride - 1 - anchorRow);
    }
    Field field;
    int baseRow = anchorRow;
    int baseCol = anchorCol;
    if (block.movesHorizontally) {
      // On 8 columns a block two cells wide has 7 places, 0 to 6, and bit_width(6) gives 3 bits.
      const int positions = board.Col() - (maxCol - minCol);
      field.colRadix = static_cast<uint32_t>(std::max(positions, 1));
      const int width = positions > 1 ? std::bit_width(static_cast<unsigned>(positions - 1)) : 0;
      // The first cell need not be the leftmost, so a block touching the left edge has its anchor
      // at column -minCol.
      baseCol = -minCol;
      field.colShift = width > 0 ? mBits : 0;
      field.colMask = (1u << width) - 1u;
      mBits += width;
    }
    if (block.movesVertically) {
      const int positions = board.Row() - maxRow;
      field.rowRadix = static_cast<uint32_t>(std::max(positions, 1));
      const int width = positions > 1 ? std::bit_width(static_cast<unsigned>(positions - 1)) : 0;
      baseRow = 0;
      field.rowShift = width > 0 ? mBits : 0;
      field.rowMask = (1u << width) - 1u;
      mBits += width;
    }
    field.base = board.CellOf(baseRow, baseCol);
    mFields.push_back(field);
  }
  if (mBits <= 64) return;
  // Whole bits take more than a word: see whether the exact ranges fit one.
  double digits = 0;
  for (const Field& field : mFields) digits += std::log2(field.colRadix) + std::log2(field.rowRadix);
  // The margin below 64 keeps rounding in the logarithms from admitting a product that overflows
  // unit.
  if (digits >= 63.5) return;
  uint64_t unit = 1;
  for (Field& field : mFields) {
    field.colUnit = unit;
    // Ranges 7 and 6 get units 1 and 7 and leave unit at 42, so the largest key is 41.
    // DecodeFields divides in this same order, column before row.
    unit *= field.colRadix;
    field.rowUnit = unit;
    unit *= field.rowRadix;
  }
  mMixed = true;
  mBits = static_cast<int>(std::bit_width(unit - 1));
}
