#pragma once

// The painted effects the game's scenes name, registered as prefabs:
//   "Effects/Win"          confetti and sparks over the win screen
//   "Effects/StarGlow"     a soft pulse and sparkles around a star being won
//   "Effects/AddTipItem"   a burst of light for hint items gained
//   "Effects/AddStar"      a burst of gold for stars gained
// Each is a tree of particle systems drawn over the interface. "Win"
// removes itself when it has played; "StarGlow" pulses until it is removed;
// the two gain effects stay and play again each time they are shown.
class SceneEffects {
 public:
  // Where the effects draw among the canvases (see ParticleSystem).
  static constexpr int kWinEffectsOrder = 20;
  static constexpr int kGainEffectsOrder = 60;

  static void RegisterPrefabs();
};
