#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board/GlobalDefine.h"
#include "solver/core/SearchBoard.h"

// An unsigned integer twice a machine word wide, for the boards whose state
// does not fit one word.
__extension__ using ExactWideKey = unsigned __int128;

// A search state packed into one integer, exactly: no two states share a key.
//
// A state is every block's anchor. A block keeps its row when it only slides
// sideways and its column when it only slides up and down, so it needs a bit
// field for each axis it moves along and nothing for the other; each field
// holds the block's position along that axis (0 at the leftmost or topmost
// place the block can reach) in as few bits as the positions need. A straight
// block on an 8 x 8 board costs three bits, a square six, so a board of up to
// about twenty blocks packs into one 64-bit word.
//
// Sliding a block one cell changes exactly one field by one, so a child's key
// is its parent's plus a fixed step per cell (ordinary unsigned arithmetic:
// a step the other way wraps around, and the sum lands back in range).
//
// Where whole bits per field would take more than one word but the fields'
// exact ranges fit (seven places cost log2 7 = 2.8 bits, not 3), the fields
// are digits of a mixed-radix number instead: decoding then divides, which
// costs a little time per expanded state and halves the memory per state.
class ExactStateCodec {
 public:
  using Anchor = SearchBoard::Anchor;
  using EMoveDir = GlobalDefine::EMoveDir;

  explicit ExactStateCodec(const SearchBoard& board);

  // Bits a key needs.
  int Bits() const { return mBits; }
  bool FitsWord() const { return mBits <= 64; }
  bool FitsWide() const { return mBits <= 128; }
  bool MixedRadix() const { return mMixed; }

  template <typename Key>
  Key Encode(std::span<const Anchor> anchors) const {
    Key key = 0;
    for (size_t i = 0; i < mFields.size(); ++i) {
      const Field& f = mFields[i];
      const int at = anchors[i] - f.base;
      const int row = at / mStride;
      const int col = at - row * mStride;
      key += static_cast<Key>(col) * Unit<Key>(f.colShift, f.colUnit);
      key += static_cast<Key>(row) * Unit<Key>(f.rowShift, f.rowUnit);
    }
    return key;
  }

  template <typename Key>
  void Decode(Key key, std::span<Anchor> outAnchors) const {
    DecodeFields(key, [&](size_t i, int col, int row) {
      outAnchors[i] = static_cast<Anchor>(mFields[i].base + col + row * mStride);
    });
  }

  // Calls field(block, col, row) for every block with its place along each
  // axis: 0 at the leftmost (topmost) place it can reach, 0 on an axis it
  // does not move along.
  template <typename Key, typename Visit>
  void DecodeFields(Key key, Visit&& field) const {
    if (mMixed) {
      for (size_t i = 0; i < mFields.size(); ++i) {
        const auto& f = mFields[i];
        int col = 0, row = 0;
        if (f.colRadix > 1) {
          col = static_cast<int>(key % f.colRadix);
          key /= f.colRadix;
        }
        if (f.rowRadix > 1) {
          row = static_cast<int>(key % f.rowRadix);
          key /= f.rowRadix;
        }
        field(i, col, row);
      }
      return;
    }
    for (size_t i = 0; i < mFields.size(); ++i) {
      const auto& f = mFields[i];
      field(i, static_cast<int>(static_cast<uint32_t>(key >> f.colShift) & f.colMask),
            static_cast<int>(static_cast<uint32_t>(key >> f.rowShift) & f.rowMask));
    }
  }

  // How many places a block can take along each axis (1 on an axis it does
  // not move along).
  int ColPlaces(size_t block) const { return static_cast<int>(mFields[block].colRadix); }
  int RowPlaces(size_t block) const { return static_cast<int>(mFields[block].rowRadix); }

  // What one cell of slide of a block that way adds to a key.
  template <typename Key>
  Key Step(size_t block, EMoveDir dir) const {
    const Field& f = mFields[block];
    switch (dir) {
      case EMoveDir::Left: return Key{0} - Unit<Key>(f.colShift, f.colUnit);
      case EMoveDir::Right: return Unit<Key>(f.colShift, f.colUnit);
      case EMoveDir::Up: return Key{0} - Unit<Key>(f.rowShift, f.rowUnit);
      case EMoveDir::Down: return Unit<Key>(f.rowShift, f.rowUnit);
      default: return 0;
    }
  }

 private:
  struct Field {
    int base = 0;  // the anchor with both fields at 0
    uint32_t colMask = 0;
    uint32_t rowMask = 0;
    // A field of width 0 is read with mask 0 from any shift; shift 0 keeps
    // the reads defined.
    int colShift = 0;
    int rowShift = 0;
    // The same fields as digits: their ranges, and the value of one.
    uint32_t colRadix = 1;
    uint32_t rowRadix = 1;
    uint64_t colUnit = 1;
    uint64_t rowUnit = 1;
  };

  // The value of one in a field.
  template <typename Key>
  Key Unit(int shift, uint64_t unit) const {
    return mMixed ? static_cast<Key>(unit) : Key{1} << shift;
  }

  std::vector<Field> mFields;
  int mStride = 1;
  int mBits = 0;
  bool mMixed = false;
};
