#pragma once

// The templates the level browser makes its pieces from, registered under
// "Prefabs/Category/": "CategoryItem", "PackBox" and "LevelIcon".
// Needs MenuArt's pictures. Idempotent.
class MenuPrefabs {
 public:
  static void RegisterAll();

  // The browser's text colours on its light panels.
  static constexpr unsigned kInkRgb = 0x5A3E2B;
};
