#pragma once

// The designer of the scene "Game": the camera and backdrop, the board's
// place, the game controller with its states "Ready", "Game" and "Result",
// the move guide with its frames and arrows, keyboard play and the
// interface. The board itself is built by the controller when it starts.
class GameScene {
 public:
  static constexpr const char* kName = "Game";
  // Where the board's centre sits, in world units from the screen's centre.
  static constexpr float kBoardY = 0.2f;

  static void Build();
};
