#pragma once

class GS_Game;
class GS_Ready;
class GS_Result;
class KeyboardPlay;
class MoveGuide;

// The designer of the game scene's screens: the heads-up display (level,
// stars, moves), the play buttons with the hint counter, the red block's
// pointer, the pause and help panels and the win screen with its gift and
// video offers; it sets the states' scene fields and binds the buttons and
// keys to their operations. It also makes sure the long-lived reward
// services are there when the scene was opened on its own.
class GamePlayUI {
 public:
  // The band the board is drawn in, in canvas units: below the level's
  // heading (title, stars, moves) and above the category bar and the
  // buttons under the board, with a little air.
  static constexpr float kHeadingBottom = 228;
  static constexpr float kControlsTop = 295;

  // The highest a panel's top comes, in canvas units above the centre: the
  // floating gift hangs just above it on the widest screens.
  static constexpr float kPanelTop = 260;

  static constexpr int kHudOrder = 0;
  static constexpr int kPauseOrder = 5;
  static constexpr int kResultOrder = 10;

  static void Build(GS_Ready* ready, GS_Game* game, GS_Result* result, MoveGuide* guide, KeyboardPlay* keyboard);
};
