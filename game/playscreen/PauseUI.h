#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

// The pause panel: continue, replay, back to the menu, and two hint items
// for a watched video. The game goes on behind it; the picker ignores
// presses on the panel.
class PauseUI : public Engine::Component {
 public:
  static constexpr float kCloseSeconds = 0.2f;

  // Scene data.
  Engine::Button* m_WatchAdBtn = nullptr;
  Engine::Object* m_PausePanel = nullptr;

  Engine::Vector3 mInitPos;

  void OnContinueBtn();
  void OnReplayBtn();
  void OnReturnMenuBtn();
  void OnWatchAdBtn();
  void PlayCloseAnimation(float animTime);
  bool IsClosing() const { return mClosing; }

 protected:
  void OnShown() override;
  void OnStart() override;

 private:
  void CloseThen(std::function<void()> action);
  bool mClosing = false;
};
