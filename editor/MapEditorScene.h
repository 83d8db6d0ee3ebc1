#pragma once

// The designer of the scene "MapEditor": a camera over the board's place
// to the right of the panels, the map editor with its prompt, panels and
// preview renderer. The board templates are registered here; the painted
// art must exist (the program paints it at start-up).
class MapEditorScene {
 public:
  static constexpr float kCameraSize = 5.0f;

  static void Build();
};
