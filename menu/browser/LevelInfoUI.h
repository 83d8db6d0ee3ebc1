#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Image;
class Text;
class Object;
}  // namespace Engine

// On the game screen: the title picture of the level's category between
// buttons to the previous and the next level (each usable only when that
// level can be played). A board of a puzzle code or the daily puzzle belongs
// to no category and has no neighbours: the bar names what it is instead.
class LevelInfoUI : public Engine::Component {
 public:
  Engine::Image* m_CategoryNameImage = nullptr;
  Engine::Button* m_LeftButton = nullptr;
  Engine::Button* m_RightButton = nullptr;
  Engine::Text* m_BoardKindText = nullptr;
  // Over the next-level button, taking the press while that level is locked.
  Engine::Object* m_LockedNextLevel = nullptr;

  void OnLeftButton();
  void OnRightButton();

 protected:
  void OnCreated() override;

 private:
  Engine::Subscription mLeft, mRight;
};
