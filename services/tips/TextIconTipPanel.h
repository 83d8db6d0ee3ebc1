/*
 * A panel with title, text and icon widgets, null until assigned; SetTip takes the tip over.
 */
#pragma once

#include "services/tips/TipPanelBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

class TextIconTipPanel : public TipPanelBase {
 public:
  Engine::Text* m_Title = nullptr;
  Engine::Text* m_Text = nullptr;
  Engine::Image* m_Icon = nullptr;

  void SetTip(std::unique_ptr<TipBase> tip) override;
};
