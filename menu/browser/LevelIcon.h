#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Image;
class Object;
class Sprite;
class Text;
}  // namespace Engine
class Level;

// One level of a pack's grid: its number within the category, the preview
// of its board, three stars (yellow as earned), the crown of a best result
// and a lock while it cannot be played yet. A tap starts the level.
class LevelIcon : public Engine::Component {
 public:
  Engine::Button* m_Button = nullptr;
  Engine::Text* m_LevelNumber = nullptr;
  Engine::Image* m_Preview = nullptr;
  std::array<Engine::Image*, 3> m_Stars{};
  Engine::Object* m_BestSign = nullptr;
  Engine::Object* m_LockSign = nullptr;
  Engine::Image* m_IconBgImage = nullptr;
  std::shared_ptr<Engine::Sprite> m_BgForNormal, m_BgForCrowned;
  std::shared_ptr<Engine::Sprite> m_YellowStartSprite, m_GreyStartSprite;

  int mIndexInPack = 0;
  Level* mLevel = nullptr;
  uint16_t mPreviewLevelID = 0;

  void LoadLevelInfo(Level& level);
  void LoadPreview();
  void UpdateLevelIconState();
  void UpdateStarIcons();
  void OnClicked();

  // Where the icon is across the screen, in world units from its centre.
  float WorldX() const;
  bool IsLocked() const;

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnHidden() override;

 private:
  Engine::Routine FadeInPreview();
  Engine::RoutineHandle mFade;
  Engine::Subscription mClick;
};
