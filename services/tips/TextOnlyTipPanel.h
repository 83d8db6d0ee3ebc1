/*
 * Either text pointer may stay null; SetTip then skips that part.
 */
#pragma once

#include "services/tips/TipPanelBase.h"

namespace Engine {
class Text;
}

class TextOnlyTipPanel : public TipPanelBase {
 public:
  Engine::Text* m_Title = nullptr;
  Engine::Text* m_Text = nullptr;

  void SetTip(std::unique_ptr<TipBase> tip) override;
};
