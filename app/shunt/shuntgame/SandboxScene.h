#pragma once

// A scene that shows what the engine draws, sounds and reacts to: painted
// blocks on a small board, stars and crown, English and Chinese texts, a
// button that plays a sound, a volume slider, a music toggle, a scroll view
// of icons and a sprite moved by a tween.
class SandboxScene {
 public:
  static constexpr const char* kName = "Sandbox";
  static void Build();
};
