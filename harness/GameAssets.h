#pragma once

// Paints the pictures and synthesises the sounds into the shared libraries,
// once per process.
class GameAssets {
 public:
  static void Prepare();
  // The work itself, every time (the start-up benchmark).
  static void PaintAndSynthesize();
};
