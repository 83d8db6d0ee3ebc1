#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Image;
class Object;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace Engine
class Category;

// One entry of the category list: the category's name picture, a progress
// bar with its passed and total level counts, and a play or lock sign. It
// drops into its row when shown and lags sideways while the list scrolls.
class CategoryItem : public Engine::Component {
 public:
  Engine::Image* m_CategoryName = nullptr;
  // The widest the name may be drawn (0: its own size); a longer name is
  // scaled down to keep clear of the lock's star threshold.
  float m_CategoryNameMaxWidth = 0;
  Engine::Slider* m_Progress = nullptr;
  Engine::Image* m_ProgressImage = nullptr;
  Engine::Text* m_ProgressText = nullptr;
  Engine::Object* m_PlayIcon = nullptr;
  Engine::Object* m_LockIcon = nullptr;
  // Beside the lock: the stars that open the category.
  Engine::Text* m_UnlockStarsText = nullptr;
  // Bar fill per red-block colour index.
  std::vector<std::shared_ptr<Engine::Sprite>> m_ProgressSprites;

  int mRowIndex = 0;
  uint16_t mCategoryID = 0;
  Engine::Vector3 mColumnStartPos;
  Engine::Vector3 mInitPos;
  float mReturnSpeed = 500;
  float mMaxValueOfXPosDelta = 50;

  void LoadCategoryData(const Category& category);
  void UpdateLockState(const std::any& param = {});
  void AddXPosDelta(float xDelta);
  bool IsLocked() const;

 protected:
  void OnStart() override;
  void OnShown() override;
  void OnHidden() override;
  void OnUpdate() override;

 private:
  Engine::RectTransform* Rect() const;
  void PlayShowAnimation();
  bool mDropping = false;
};
