/*
 * A title and a text, tagged TextOnly for the check before TextOnlyTipPanel's cast.
 */
#pragma once

#include <string>

#include "services/tips/TipBase.h"

class TextOnlyTip : public TipBase {
 public:
  TextOnlyTip() : TipBase(ETipType::TextOnly) {}

  std::string mTitle;
  std::string mText;
};
