/*
 * Subtracts a fixed angle per update, whatever the frame time; fmod keeps it within one turn.
 */
#include "services/scene/motion/rotat.h"

#include <cmath>

#include "engine/graphics/SpriteRenderer.h"

void rotat::OnUpdate() {
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
    sprite->mAngleDegrees = std::fmod(sprite->mAngleDegrees - 4.0f, 360.0f);
  }
}
