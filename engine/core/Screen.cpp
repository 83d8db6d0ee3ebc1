/*
 * Asks the current world's backend for the screen size on each call; a world must exist.
 */
#include "engine/core/Screen.h"

#include "engine/core/Backend.h"
#include "engine/core/World.h"

namespace Engine {

float Screen::Width() { return World::Current()->GetBackend().GetScreenSize().x; }
float Screen::Height() { return World::Current()->GetBackend().GetScreenSize().y; }

}  // namespace Engine
