#pragma once

// The designer of the scene "Game": the camera and backdrop, the board's
// place, the game controller with its states "Ready", "Game" and "Result",
// the move guide with its frames and arrows, keyboard play and the
// interface. The board itself is built by the controller when it starts.
class GameScene {
 public:
  static constexpr const char* kName = "Game";
  // Where the board's centre sits, in world units from the screen's centre,
  // on a screen with room to spare.
  static constexpr float kBoardY = 0.2f;
  // The camera's half height in world units, on a screen with room to spare.
  static constexpr float kViewSize = 5.0f;

  // The view of the board on a screen of that size: on a screen too wide for
  // the board to fit between the level's heading and the controls below it
  // (towards 2 : 3) the camera sees more, so the board is drawn smaller and
  // sits in the band between them; elsewhere kViewSize and kBoardY.
  struct BoardView {
    float orthographicSize = kViewSize;
    float boardY = kBoardY;
  };
  static BoardView FitBoard(float screenWidth, float screenHeight);

  static void Build();
};
