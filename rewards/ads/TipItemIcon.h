#pragma once

#include <any>

#include "engine/core/Component.h"

namespace Engine {
class Button;
class Object;
class Text;
}  // namespace Engine

// The hint item counter on the hint button: the count, a plus sign when the
// player has none but may watch a video for one, and a glow the first time
// the player goes past the shortest solution.
class TipItemIcon : public Engine::Component {
 public:
  static constexpr float kGlowSeconds = 15;

  // Scene data. m_MoveGuide is the move guide's object: while it is shown
  // the hint button cannot be pressed.
  Engine::Object* m_ItemCountBg = nullptr;
  Engine::Object* m_AddSign = nullptr;
  Engine::Text* m_ItemCount = nullptr;
  Engine::Button* m_ItemButton = nullptr;
  Engine::Object* m_Glow = nullptr;
  Engine::Object* m_MoveGuide = nullptr;

  bool mGlowShowed = false;

  void UpdateItemCount();
  void OnTipItemChanged(const std::any& param);
  void ShowGlow(const std::any& param);
  void HideGlow();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Engine::Routine RefreshSoon();
  Engine::Routine HideGlowLater();
};
