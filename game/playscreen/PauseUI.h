#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Button;
class Object;
class Text;
}  // namespace Engine

// The pause panel: continue, replay, back to the menu, two hint items for a
// watched video, and the puzzle code of the board with a button that copies
// it, to share the puzzle. The game goes on behind it; the picker ignores
// presses on the panel.
class PauseUI : public Engine::Component {
 public:
  static constexpr float kCloseSeconds = 0.2f;

  // Scene data.
  Engine::Button* m_WatchAdBtn = nullptr;
  // The video button's caption: its offer, or why there is none.
  Engine::Text* m_WatchAdLabel = nullptr;
  Engine::Object* m_PausePanel = nullptr;
  Engine::Text* m_CodeText = nullptr;

  Engine::Vector3 mInitPos;

  void OnContinueBtn();
  void OnReplayBtn();
  void OnReturnMenuBtn();
  void OnWatchAdBtn();
  // Puts the board's puzzle code on the clipboard.
  void OnCopyCodeBtn();
  void PlayCloseAnimation(float animTime);
  bool IsClosing() const { return mClosing; }

 protected:
  void OnShown() override;
  void OnStart() override;

 private:
  void CloseThen(std::function<void()> action);
  bool mClosing = false;
};
