#pragma once

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

// The level catalogue as the game builds it, for commands that show it: the
// tables are loaded from the resource root and every level reads its result
// from `store` (a player's file read as it is, or an empty store), which is
// the shared store while this lives and is never saved. Everything is
// dropped again on destruction.
class ToolCatalogue {
 public:
  explicit ToolCatalogue(std::unique_ptr<Engine::PrefsStore> store);
  ~ToolCatalogue();
  ToolCatalogue(const ToolCatalogue&) = delete;
  ToolCatalogue& operator=(const ToolCatalogue&) = delete;

  // The tables loaded and the catalogue built; the reasons are in the log otherwise.
  bool Ok() const { return mOk; }
  // A node's name for a reader: a name the strings table lacks shows as such.
  static std::string DisplayName(const std::string& name) { return name.empty() ? "(no name)" : name; }

 private:
  bool mOk = false;
};
