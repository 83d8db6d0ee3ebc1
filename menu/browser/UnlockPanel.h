#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Engine

// The dialog of a locked category: the stars owned against the stars that
// open it, and the offer to open it at once by watching a rewarded video
// (usable only while one is ready).
class UnlockPanel : public Engine::Component {
 public:
  Engine::Image* m_BlackBg = nullptr;
  Engine::Button* m_WatchAdBtn = nullptr;
  // The video button's caption: the offer, or why there is none.
  Engine::Text* m_WatchAdLabel = nullptr;
  Engine::Object* m_Panel = nullptr;
  Engine::Text* m_OwenedStarCountText = nullptr;
  Engine::Text* m_NeedStarCountText = nullptr;

  Engine::Vector3 mPanelInitPos;
  uint16_t mCategoryID = 0;

  void LoadCategoryData(uint16_t categoryID);
  void OnWatchAdBtn();
  void OnCloseBtn();
  bool IsOpen() const;

  // Whether the advertising facade has a rewarded video ready (with no video
  // network, never: the offer stays disabled).
  static bool IsAwardedAdValid();

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  Engine::Routine ShowAnimation();
  Engine::Vector3 PanelPos() const;
  void SetPanelPos(const Engine::Vector3& pos);
  bool mClosing = false;
};
