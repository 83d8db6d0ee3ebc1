#pragma once

// The painted effects the game's scenes name, registered as prefabs:
//   "Effects/Win"          confetti and sparks over the win screen
//   "Effects/StarGlow"     a soft pulse and sparkles around a star being won
//   "Effects/AddTipItem"   a burst of light for hint items gained
//   "Effects/AddStar"      a burst of gold for stars gained
// Each is a tree of particle systems. "Win" and "StarGlow" remove themselves
// when they have played; the two gain effects stay and play again each time
// they are shown.
class SceneEffects {
 public:
  static void RegisterPrefabs();
};
