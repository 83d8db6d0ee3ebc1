#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "services/tips/TipBase.h"

class TextIconTip : public TipBase {
 public:
  TextIconTip() : TipBase(ETipType::TextIcon) {}

  std::string mTitle;
  std::string mText;
  // None when the named icon was not found.
  std::shared_ptr<Engine::Sprite> mIconSprite;
};
