/*
 * Maps names to layer numbers through one process-wide table that lookups can extend, so Mask may
 * also claim new layers for names it has not met.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace Engine {
namespace {
std::array<std::string, Layers::kMaxLayers>& Names() {
  static std::array<std::string, Layers::kMaxLayers> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  auto& names = Names();
  for (int i = 0; i < kMaxLayers; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  // Slots 3, 6 and 7 are unnamed too, but the search starts at 8, so they are not handed out.
  for (int i = 8; i < kMaxLayers; ++i) {
    if (names[static_cast<size_t>(i)].empty()) {
      names[static_cast<size_t>(i)] = std::string(name);
      return i;
    }
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < kMaxLayers ? Names()[static_cast<size_t>(layer)] : std::string();
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto name : names) {
    const int layer = NameToLayer(name);
    // A name that got no layer adds no bit. "Default" and "UI" give 1 | 32 = 33.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace Engine
