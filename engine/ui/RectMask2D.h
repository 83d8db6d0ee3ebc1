#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips the drawing and the pointer hits of its subtree to its rectangle
// (scroll views' viewports).
class RectMask2D : public Component {};

}  // namespace Engine
