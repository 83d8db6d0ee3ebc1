#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// The states of a breadth-first search in the order it met them, layer by
// layer (layer d holds the states d moves from the start). Kept in chunks of
// a fixed size, so that a large search neither copies its states when it
// grows nor holds up to twice the room it needs, as one growing array would.
//
// A key takes only the bytes its bits need (five for a 39-bit state, not
// eight): the layers are most of a large search's memory. A key is read as
// a whole word from its first byte and masked, so every chunk has a word's
// room beyond its last key.
template <typename Key>
class ExactLayers {
 public:
  static_assert(std::endian::native == std::endian::little, "keys are stored as their low bytes");
  static constexpr size_t kChunk = size_t{1} << 13;

  // Keys of at most `bits` bits (1 to the key's width).
  explicit ExactLayers(int bits = static_cast<int>(sizeof(Key) * 8))
      : mBytes(static_cast<size_t>(bits + 7) / 8),
        mMask(mBytes >= sizeof(Key) ? static_cast<Key>(~Key{0}) : static_cast<Key>((Key{1} << (mBytes * 8)) - 1)) {}

  void Clear() {
    mChunks.clear();
    mSize = 0;
    mLayerEnds.clear();
  }

  void Push(Key key) {
    if (mSize % kChunk == 0) mChunks.push_back(std::make_unique<uint8_t[]>(ChunkBytes()));
    std::memcpy(mChunks[mSize / kChunk].get() + (mSize % kChunk) * mBytes, &key, mBytes);
    ++mSize;
  }
  // Closes the layer being filled; the next Push starts the following one.
  void EndLayer() { mLayerEnds.push_back(mSize); }

  size_t Size() const { return mSize; }
  Key At(size_t index) const {
    Key key;
    std::memcpy(&key, mChunks[index / kChunk].get() + (index % kChunk) * mBytes, sizeof(Key));
    return key & mMask;
  }
  // Closed layers.
  size_t LayerCount() const { return mLayerEnds.size(); }
  size_t LayerBegin(size_t layer) const { return layer == 0 ? 0 : mLayerEnds[layer - 1]; }
  size_t LayerEnd(size_t layer) const { return mLayerEnds[layer]; }
  size_t LayerSize(size_t layer) const { return LayerEnd(layer) - LayerBegin(layer); }
  size_t MemoryBytes() const { return mChunks.size() * ChunkBytes(); }

 private:
  size_t ChunkBytes() const { return kChunk * mBytes + sizeof(Key); }

  size_t mBytes;
  Key mMask;
  std::vector<std::unique_ptr<uint8_t[]>> mChunks;
  size_t mSize = 0;
  std::vector<size_t> mLayerEnds;
};
