#pragma once

// The menu's slides are measured in world units, as the game's camera sees
// them (an orthographic view 10 units high); its interface is laid out on
// the 960-unit-high reference canvas. One world unit spans this many canvas
// units.
struct CanvasUnits {
  static constexpr float kPerWorldUnit = 96.0f;
};
