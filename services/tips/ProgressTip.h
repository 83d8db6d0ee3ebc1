#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "services/tips/TipBase.h"

// A title with an icon and a bar that grows from one fraction to another.
class ProgressTip : public TipBase {
 public:
  ProgressTip() : TipBase(ETipType::Progress) {}

  std::string mTitle;
  float mFromPercent = 0;
  float mToPercent = 0;
  std::shared_ptr<Engine::Sprite> mIconSprite;
};
