#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Image;
class Object;
class Text;
}  // namespace Engine

// One day of the daily award's run: its place in the run, the hint items it
// gives and how it looks (given, to be given next, still ahead).
class AwardDayIcon : public Engine::Component {
 public:
  // Scene data: 1 for the first day, ascending along the row.
  int m_Day = 1;
  // Hint items given on that day.
  int m_AwardCount = 1;
  Engine::Text* m_ItemCountText = nullptr;
  Engine::Text* m_DayText = nullptr;
  // Shown on days already given.
  Engine::Object* m_CheckMark = nullptr;
  Engine::Image* m_DayIconBg = nullptr;
  std::shared_ptr<Engine::Sprite> m_NormalDayIconSprite;
  // The background of the day to be given next.
  std::shared_ptr<Engine::Sprite> m_GreenDayIconSprite;

  bool IsChecked() const;
  bool IsGreen() const;

 protected:
  void OnCreated() override;
};
