/*
 * Settles the store mode on each call: the choice set in code, else the environment, else "none".
 */
#include "rewards/shop/StoreSettings.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace {
std::optional<std::string> gMode;
}  // namespace

void StoreSettings::SetMode(std::optional<std::string> mode) { gMode = std::move(mode); }

std::string StoreSettings::Mode() {
  if (gMode) return *gMode;
  const char* value = std::getenv(kEnvironmentVariable);
  // Unset and empty both mean no choice, so neither is worth a warning.
  if (!value || !*value) return "none";
  if (IsKnownMode(value)) return value;
  Engine::Log::Warning(std::string(kEnvironmentVariable) + "=" + value + " is not a store (demo or none); none is used");
  return "none";
}
