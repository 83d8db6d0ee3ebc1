#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
class PackBox;

// The pack list of one category: a horizontally paged view, one page
// (PackBox) per pack, opening on the page of the player's next level. Pages
// are made over several frames, nearest first, and a drag snaps to a page.
class PackBoxMgr : public Engine::Component {
 public:
  static PackBoxMgr* mInstance;
  // Category to show; set before the list is shown.
  static uint16_t mCurCategoryID;

  std::vector<PackBox*> mPackBoxList;
  Engine::RectTransform* m_PackBoxListScrollRectTrans = nullptr;
  Engine::ScrollRect* m_PackBoxScroller = nullptr;
  Engine::RectTransform* m_PackBoxListContentRoot = nullptr;
  std::vector<float> mScrollerValueStages;
  float mScrollStep = 1;
  Engine::Text* m_PageText = nullptr;
  // Previous/next page, as on the category list; usable where there is a page to go to.
  Engine::Button* m_PageLeft = nullptr;
  Engine::Button* m_PageRight = nullptr;
  int mCurPage = 1;
  Engine::Vector3 mInitPos;
  Engine::Vector3 mInitAnchoredPos;
  bool mNeedAutoScroll = false;
  float mDestScrollValue = -1;
  Engine::Vector3 mMouseDownPos;

  void PlayCloseAnimation(float time);
  void JumpToPackPageOfIndex(int index);
  void OnScrollerValueChanged(Engine::Vector2 value);
  void UpdatePageText();
  void LoadPreAndNextLevelIconPreviews(int curPageIndex);
  void OnClickLeftArrow();
  void OnClickRightArrow();
  // The loading routine has made and filled every page.
  bool IsLoaded() const { return mLoaded; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnDestroyed() override;
  void OnUpdate() override;

 private:
  Engine::Routine Load();
  Engine::Routine ShowAnimation();
  Engine::RectTransform* Rect() const;
  void SetX(float x);
  // Pages while loading; the shown category's pack count.
  int mPageCount = 0;
  bool mLoaded = false;
  Engine::RoutineHandle mLoading;
  Engine::RoutineHandle mSliding;
  Engine::Subscription mScrolled;
  std::vector<Engine::Subscription> mArrowClicks;
  // An arrow's page, taken up after the release that pressed the arrow
  // (every release snaps the list); -1 when none.
  float mArrowTarget = -1;
  void ArrowTo(int step);
  bool IsOverList(const Engine::Vector3& pointer) const;
  bool mPressOnList = true;
};
