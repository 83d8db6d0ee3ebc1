#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The names keys go by in the input (SDL's: "Space", "Escape", "Z"), for
// scripts that name keys by hand.
class SdlKeyNames {
 public:
  // The input's name of the key `name` means, whatever its letter case;
  // nothing when no key has that name.
  static std::optional<std::string> Canonical(std::string_view name);
};

}  // namespace Engine
