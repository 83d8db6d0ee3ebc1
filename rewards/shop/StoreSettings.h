#pragma once

#include <optional>
#include <string>

// Which store the game sells through. The desktop has none, so by default
// the game has no purchase service. "demo" (the environment variable
// SHUNT_STORE=demo or `shunt --store demo`) puts the demo store in its
// place: the purchase channel's shop, and a dialog of our own that confirms
// a purchase without charging anything, so the flows can be played.
class StoreSettings {
 public:
  static constexpr const char* kEnvironmentVariable = "SHUNT_STORE";

  // The command line's choice wins over the environment; nullopt clears it.
  static void SetMode(std::optional<std::string> mode);
  // "demo" or "none".
  static std::string Mode();
  static bool IsDemo() { return Mode() == "demo"; }
  static bool IsKnownMode(const std::string& mode) { return mode == "demo" || mode == "none"; }
};
