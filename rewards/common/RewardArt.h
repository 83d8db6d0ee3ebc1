#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Engine {
class SpriteLibrary;
}

// The pictures of the award, gift and shop screens, painted by our code and
// registered as "Sprites/Rewards/<name>": DayTile, DayTileGreen (sliced),
// Check, Ribbon, RoundButton, GiftBox, GiftBoxOpen, Rays, OpenSign,
// FloatButton, Video, Card (sliced), NoAds, Coin.
class RewardArt {
 public:
  // Paints them (and the shared art they sit on) unless already painted.
  static void PaintAll(Engine::SpriteLibrary& library);
  // A painted picture by its short name ("GiftBox"); null before PaintAll.
  static std::shared_ptr<Engine::Sprite> Find(const std::string& name);
};
