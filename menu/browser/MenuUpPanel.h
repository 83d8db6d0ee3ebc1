#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

// The level browser's header: the background and title picture of the
// group type shown, sliding down into place and up out of the way.
class MenuUpPanel : public Engine::Component {
 public:
  Engine::Image* m_PanelBg = nullptr;
  Engine::Image* m_GroupTitle = nullptr;
  // Entry k-1 belongs to group type k.
  std::vector<std::shared_ptr<Engine::Sprite>> m_BgTextures;
  // Its resting anchored position, taken when created (zero until then).
  Engine::Vector3 m_InitPos;

  void PlayShowAnimation();
  void PlayCloseAnimation(float time);
  void OnLoadGroupType(uint16_t groupTypeID);

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  Engine::RectTransform* Rect() const;
};
