#pragma once

#include "services/tips/TipPanelBase.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

// Shows a progress tip for 1.3 s; once it has come out the bar grows from
// the tip's first fraction to its second at 0.8 per second.
class ProgressTipPanel : public TipPanelBase {
 public:
  static constexpr float kStayTime = 1.3f;
  static constexpr float kGrowDelay = 0.2f;
  static constexpr float kGrowSpeed = 0.8f;

  Engine::Text* m_Title = nullptr;
  Engine::Image* m_Icon = nullptr;
  Engine::Slider* m_Progress = nullptr;

  void SetTip(std::unique_ptr<TipBase> tip) override;

 private:
  Engine::Routine GrowBar(float from, float to);
  void SetBar(float value);
};
