#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The states of a breadth-first search in the order it met them, layer by
// layer (layer d holds the states d moves from the start). Kept in chunks of
// a fixed size, so that a large search neither copies its states when it
// grows nor holds up to twice the room it needs, as one growing array would.
template <typename Key>
class ExactLayers {
 public:
  static constexpr size_t kChunk = size_t{1} << 13;

  void Clear() {
    mChunks.clear();
    mSize = 0;
    mLayerEnds.clear();
  }

  void Push(Key key) {
    if (mSize % kChunk == 0) mChunks.push_back(std::make_unique<Key[]>(kChunk));
    mChunks[mSize / kChunk][mSize % kChunk] = key;
    ++mSize;
  }
  // Closes the layer being filled; the next Push starts the following one.
  void EndLayer() { mLayerEnds.push_back(mSize); }

  size_t Size() const { return mSize; }
  Key At(size_t index) const { return mChunks[index / kChunk][index % kChunk]; }
  // Closed layers.
  size_t LayerCount() const { return mLayerEnds.size(); }
  size_t LayerBegin(size_t layer) const { return layer == 0 ? 0 : mLayerEnds[layer - 1]; }
  size_t LayerEnd(size_t layer) const { return mLayerEnds[layer]; }
  size_t LayerSize(size_t layer) const { return LayerEnd(layer) - LayerBegin(layer); }
  size_t MemoryBytes() const { return mChunks.size() * kChunk * sizeof(Key); }

 private:
  std::vector<std::unique_ptr<Key[]>> mChunks;
  size_t mSize = 0;
  std::vector<size_t> mLayerEnds;
};
