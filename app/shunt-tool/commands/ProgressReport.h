#pragma once

#include <memory>

#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "engine/prefs/PrefsStore.h"

// A player's progress as the game reads it from the preferences: the
// progress store's fields (with their defaults for missing keys), the star
// total, and per category its lock state, passed level and the results of
// the levels won. Text, or one JSON object with --json. The store is only read.
int PrintProgress(std::unique_ptr<Engine::PrefsStore> store, bool json, ToolIO& io);
