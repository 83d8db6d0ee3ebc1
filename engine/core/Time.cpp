/*
 * Reads the current world's clock afresh on each call, so a world must exist and answers follow
 * whichever is current.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Engine {

float Time::DeltaTime() { return World::Current()->Clock().deltaTime; }
double Time::GameTime() { return World::Current()->Clock().gameTime; }
float Time::FixedDeltaTime() { return World::Current()->Clock().fixedDeltaTime; }
int64_t Time::FrameCount() { return World::Current()->Clock().frameCount; }

}  // namespace Engine
