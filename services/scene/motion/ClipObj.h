#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

// Cuts its sprite (and those of its direct children with a ClipObj) to a
// rectangle of the screen, through the material's clip values.
class ClipObj : public Engine::Component {
 public:
  // The rectangle in 0..1 of the screen, y upwards.
  void SetClipScreenRect(const Engine::Rect& rect);
};
