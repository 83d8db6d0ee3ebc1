#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class LevelIcon;
class Pack;

// One page of the pack list: the levels of one pack in a grid of 3 rows by 4
// columns, with a glow behind the player's next level.
class PackBox : public Engine::Component {
 public:
  static constexpr int kRows = 3;
  static constexpr int kColumns = 4;

  std::vector<LevelIcon*> mLevelIcons;
  Engine::Image* m_LevelIconFrame = nullptr;
  const Pack* mPack = nullptr;
  Engine::Text* m_NeedStarsToUnlockText = nullptr;
  Engine::Button* m_WatchAdButton = nullptr;
  Engine::Image* m_CurLevelGlow = nullptr;
  // The pack's name above its grid.
  Engine::Text* m_PackName = nullptr;

  void CreateLevelIcons();
  void LoadPack(const Pack& pack);
  // Loads the icons' previews, one icon per frame in grid order.
  void UpdateLevelIconPreviews();

 private:
  Engine::Routine LoadPreviews();
};
