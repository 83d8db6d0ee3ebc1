#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/core/Vector3.h"
#include "game/playscreen/LogicStateBase.h"

namespace Engine {
class Button;
class Object;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
class CategoryItem;
class MenuUpPanel;
class UnlockPanel;

// The level browser: the category list, paged by group type, and the pack
// list of the category opened. A horizontal drag pages the list and snaps
// to a page; a vertical one scrolls its column. Escape goes back one screen.
class MS_Level : public LogicStateBase {
 public:
  Engine::Object* m_LevelUI = nullptr;
  MenuUpPanel* m_UpPanel = nullptr;
  Engine::Object* m_CategoryListUI = nullptr;
  Engine::RectTransform* m_CategoryListRoot = nullptr;
  Engine::RectTransform* m_CategoryListView = nullptr;
  Engine::ScrollRect* m_CategoryListScrollRect = nullptr;
  Engine::Button* m_CategoryPageLeft = nullptr;
  Engine::Button* m_CategoryPageRight = nullptr;
  Engine::Text* m_CategoryListPageText = nullptr;
  std::vector<float> mHScrollerValueStages;
  float mScrollStep = 1;
  Engine::Object* m_CurCategoryGlow = nullptr;
  std::vector<CategoryItem*> mCategoryItemList;
  Engine::Object* m_PackUI = nullptr;
  Engine::Text* m_TotalStarCount = nullptr;
  Engine::Text* m_TotalBestCount = nullptr;
  uint16_t mCurGroupTypeID = 1;
  UnlockPanel* m_UnlockPanel = nullptr;
  bool mNeedAutoScroll = false;
  float mDestScrollValue = -1;
  Engine::Vector3 mMouseDownPos;
  int mCategoryListCurPage = 1;
  Engine::Vector2 mCategoryListPosWhenMouseDown;
  bool mMouseDown = false;
  int mScrollDirection = 0;
  Engine::Vector2 mOldCategoryScrollValue;

  void OpenCategoryList();
  void OnCategoryItemClicked(uint16_t categoryID);
  void OpenPackList(uint16_t categoryID);
  void OnReturnButton();
  void OnClickPackCloseBtn(const std::any& param);
  void UpdateStarCount(const std::any& param = {});
  void UpdateCategoryListHScroll();
  void OnCategoryScrollerValueChanged(Engine::Vector2 value);
  void UpdateCategoryPageText();
  void UpdateCategoryLeftRightArrows(uint16_t curGroupID);
  void OnClickCategoryLeftArrow();
  void OnClickCategoryRightArrow();
  void UpdateOnlineRewardBtnPos();

  bool IsPackListOpen() const;

  // The category of the level just played (0: none): the list opens on its
  // group type's page with it marked. Set by the menu when a game returns to it.
  uint16_t mReturnCategoryID = 0;

  // The scene's buttons wired to the handlers, for as long as the state lives.
  std::vector<Engine::Subscription> mWiring;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnUpdate() override;

 private:
  Engine::Routine AfterShown();
  void StartAutoScroll(float target);
  int StageNear(float position) const;
  void ShowReturnCategory();
  std::vector<Engine::Subscription> mOwnWiring;
  std::vector<Engine::Subscription> mItemClicks;
};
