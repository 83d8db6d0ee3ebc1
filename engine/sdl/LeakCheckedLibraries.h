#pragma once

namespace Engine {

// LeakSanitizer looks for leaks after main returns, but SDL unloads the
// libraries it opened (the GL library and, through it, the display's GL
// driver) when its window or SDL itself goes, before then: their own leaks
// are then reported from "<unknown module>", which no suppression by library
// name can match. In a leak-checked build, Keep makes every library loaded
// so far stay until the process ends, so the report names them and
// scripts/lsan.supp can leave out those outside our code while ours stay.
// Elsewhere it does nothing.
class LeakCheckedLibraries {
 public:
  static void Keep();
};

}  // namespace Engine
