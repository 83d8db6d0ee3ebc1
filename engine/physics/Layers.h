#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Object layers by name. The built-in names keep their numbers ("Default" 0,
// "UI" 5); any other name gets the next free number from 8 on the first time
// it is asked for, so scenes and pickers agree on "Block" without a table.
class Layers {
 public:
  static constexpr int kMaxLayers = 32;
  // -1 when all layers are taken.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // A mask of the named layers, for ray casts.
  static uint32_t Mask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t kAll = 0xFFFFFFFFu;
};

}  // namespace Engine
