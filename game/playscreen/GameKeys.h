#pragma once

#include "engine/core/Component.h"

class GS_Game;
class GS_Result;
class HelpPanel;
class KeyboardPlay;
class PauseUI;

// The play and win screens' keys: undo (Ctrl+Z, Backspace), restart (R),
// hint (H), pause and back (Escape), and the next level on the win screen
// (Enter). Each key does what its button does, and only while that button
// could be pressed.
class GameKeys : public Engine::Component {
 public:
  // Scene data.
  GS_Game* m_Game = nullptr;
  GS_Result* m_Result = nullptr;
  PauseUI* m_Pause = nullptr;
  HelpPanel* m_Help = nullptr;
  KeyboardPlay* m_KeyboardPlay = nullptr;

 protected:
  void OnUpdate() override;
  void OnAfterUpdate() override;

 private:
  // Whether a block was picked with the keyboard when this frame's keys came.
  bool mKeyboardPicked = false;
  void OnPlayKeys();
  void OnResultKeys();
};
