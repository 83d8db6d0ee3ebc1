/*
 * Switches between the category list and the pack list, and pages the categories by group type.
 * Showing the state registers its events and starts AfterShown, which opens the category list; the
 * first opening builds the items and later ones reuse them. OnUpdate then handles drags and
 * automatic scrolling, while the scroll view's callback decides which page is current and
 * refreshes the page text, upper panel and arrows. Both rely on mHScrollerValueStages, which holds
 * one normalized scroll position per group type in dictionary order and stays empty until the list
 * is built.
 */
#include "menu/browser/MS_Level.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/GroupType.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/playscreen/LogicStateMachine.h"
#include "menu/browser/CategoryItem.h"
#include "menu/browser/MenuMgr.h"
#include "menu/browser/MenuUpPanel.h"
#include "menu/browser/PackBoxMgr.h"
#include "menu/browser/UnlockPanel.h"
#include "rewards/ads/AdManager.h"
#include "services/events/EventMgr.h"
#include "services/helpers/H.h"
#include "services/helpers/UIAdapter.h"
#include "services/sound/SoundMgr.h"

using Engine::Vector2;

namespace {

// Turns a page index into a group type ID by counting through the dictionary, in the same order in
// which OpenCategoryList lays out its columns. An index past the end gives 0.
uint16_t GroupTypeIdAt(size_t index) {
  size_t i = 0;
  for (const auto& [id, group] : LevelCategoryPackMgr::mGroupTypeDic) {
    if (i++ == index) return id;
  }
  return 0;
}

}  // namespace

void MS_Level::OnCreated() {
  if (m_CategoryListScrollRect) {
    // Inertia would carry the list on after a release and work against the snapping to a page.
    m_CategoryListScrollRect->mInertia = false;
    mOwnWiring.push_back(m_CategoryListScrollRect->onValueChanged.Connect([this](Vector2 v) { OnCategoryScrollerValueChanged(v); }));
  }
  if (m_CategoryPageLeft) mOwnWiring.push_back(m_CategoryPageLeft->onClick.Connect([this] { OnClickCategoryLeftArrow(); }));
  if (m_CategoryPageRight) mOwnWiring.push_back(m_CategoryPageRight->onClick.Connect([this] { OnClickCategoryRightArrow(); }));
}

void MS_Level::OnShown() {
  if (m_LevelUI) m_LevelUI->Show();
  if (m_CurCategoryGlow) m_CurCategoryGlow->Hide();
  // Each handler added here is removed in OnHidden with the same event name and method; keep the
  // two lists in step.
  EventMgr::AddEventHandler("StarCountChanged", EventCallBack(this, &MS_Level::UpdateStarCount));
  EventMgr::AddEventHandler("ClickPackCloseBtn", EventCallBack(this, &MS_Level::OnClickPackCloseBtn));
  UpdateStarCount();
  AdManager::ShowBanner();
  StartRoutine(AfterShown());
}

void MS_Level::OnHidden() {
  // A scene unload may have freed the screens already.
  if (m_LevelUI && !GetObject()->IsDying()) m_LevelUI->Hide();
  EventMgr::RemoveEventHandler("StarCountChanged", EventCallBack(this, &MS_Level::UpdateStarCount));
  EventMgr::RemoveEventHandler("ClickPackCloseBtn", EventCallBack(this, &MS_Level::OnClickPackCloseBtn));
  // A drag or snap cut short by hiding must not carry on when the state is shown again.
  mMouseDown = false;
  mNeedAutoScroll = false;
}

// On the state's own object, so leaving the state cancels what is pending.
Engine::Routine MS_Level::AfterShown() {
  co_await Engine::WaitForSeconds(0.01);
  OpenCategoryList();
  // Together with the first wait, the event goes out about 0.1 seconds after the state is shown.
  co_await Engine::WaitForSeconds(0.09);
  UpdateOnlineRewardBtnPos();
}

void MS_Level::UpdateOnlineRewardBtnPos() { EventMgr::FireEvent("UpdateOnlineRewardBtnPos", std::string("MenuLevel")); }

void MS_Level::UpdateStarCount(const std::any&) {
  if (m_TotalStarCount) m_TotalStarCount->mText = std::to_string(LevelCategoryPackMgr::TotalStars());
  if (m_TotalBestCount) m_TotalBestCount->mText = std::to_string(LevelCategoryPackMgr::TotalBest());
}

bool MS_Level::IsPackListOpen() const { return m_PackUI && m_PackUI->IsShownSelf(); }

void MS_Level::OpenCategoryList() {
  if (m_CategoryListUI) m_CategoryListUI->Show();
  if (m_PackUI) m_PackUI->Hide();
  if (m_UpPanel) m_UpPanel->OnLoadGroupType(mCurGroupTypeID);
  UpdateCategoryLeftRightArrows(mCurGroupTypeID);
  if (m_CurCategoryGlow) m_CurCategoryGlow->Hide();
  // Once there are items, later openings stop here, so the layout below and ShowReturnCategory
  // belong to the opening that builds the list.
  if (!mCategoryItemList.empty() || !m_CategoryListView || !m_CategoryListRoot) return;

  const size_t n = LevelCategoryPackMgr::mGroupTypeDic.size();
  const Engine::Rect view = m_CategoryListView->GetCanvasRect();
  const float w = view.width, h = view.height;
  // One view width for each group type, so a page fills the view.
  m_CategoryListRoot->mSizeDelta.x = w * static_cast<float>(n);
  const float r = UIAdapter::ScreenRatioChangedValue();
  // Above a ratio of 1 the columns move right by half the extra width: for w = 640 and r = 1.25
  // that is 80.
  const float a = r > 1 ? w * (r - 1) * 0.5f : 0;
  mHScrollerValueStages.assign(n, 0.0f);
  // A single group type has one page; its spacing is never used.
  mScrollStep = n > 1 ? 1.0f / static_cast<float>(n - 1) : 1.0f;
  // Five group types give a step of 0.25 and the stages 0, 0.25, 0.5, 0.75 and 1.
  for (size_t i = 0; i < n; ++i) mHScrollerValueStages[i] = mScrollStep * static_cast<float>(i);
  const float top = r >= 0.99f ? 50 / r : 70 / r, gap = r >= 0.99f ? 25 / r : 30 / r;

  float tallest = 0;
  size_t column = 0;
  for (const auto& [groupID, group] : LevelCategoryPackMgr::mGroupTypeDic) {
    const float x = a + w * (static_cast<float>(column) + 0.5f);
    float itemHeight = -1;
    int row = 0;
    for (Category* category : group->mCategoryList) {
      Engine::Object* made = Engine::Object::Instantiate("Prefabs/Category/CategoryItem", m_CategoryListRoot->GetObject());
      if (!made) {
        H::GetResource("CategoryItem", "Prefabs/Category");
        return;
      }
      made->SetName("Category_" + category->mName);
      auto* item = made->GetComponent<CategoryItem>();
      item->LoadCategoryData(*category);
      mCategoryItemList.push_back(item);
      item->mRowIndex = row;
      auto* rect = made->GetComponent<Engine::RectTransform>();
      // The first item of a column sets the row height for the whole column.
      if (itemHeight < 0) itemHeight = rect->mSizeDelta.y;
      made->SetLocalScale(Engine::Vector3::One());
      rect->mAnchorMin = rect->mAnchorMax = {0, 1};
      // Anchored to the top left, so y runs downwards as a negative number. With r = 1 and items
      // 125 high, top is 50 and the row pitch is 150, which puts row 0 at -125 and row 1 at -275.
      rect->mAnchoredPosition = {x, -(top + (static_cast<float>(row) + 0.5f) * (gap + itemHeight))};
      // The place of row 0, stored in each item of the column whatever its own row.
      item->mColumnStartPos = {x, -(top + (gap + itemHeight) * 0.5f), 0};
      if (auto* button = made->GetComponent<Engine::Button>()) {
        // The handler runs long after this loop, so it captures a copy of the ID.
        const uint16_t id = category->mCategoryID;
        mItemClicks.push_back(button->onClick.Connect([this, id] { OnCategoryItemClicked(id); }));
      }
      ++row;
    }
    // At this point row is the number of items, and the extra pitch leaves room for the margins:
    // three rows of pitch 150 give 600. An empty group still has the height -1, which counts as 0.
    tallest = std::max(tallest, (gap + std::max(0.0f, itemHeight)) * static_cast<float>(row + 1));
    ++column;
  }
  // Never shorter than the view, even when the columns are.
  m_CategoryListRoot->mSizeDelta.y = std::max(h, tallest);
  if (m_CurCategoryGlow) m_CurCategoryGlow->SetAsFirstSibling();
  mCategoryListCurPage = 1;
  UpdateCategoryPageText();
  ShowReturnCategory();
}

// Back from a game the player lands where the level was: on its group
// type's page, its category marked and scrolled into view.
void MS_Level::ShowReturnCategory() {
  const uint16_t categoryID = mReturnCategoryID;
  // Cleared before the checks below can return, so the request is used up even when it cannot be
  // met.
  mReturnCategoryID = 0;
  auto found = std::find_if(mCategoryItemList.begin(), mCategoryItemList.end(),
                            [categoryID](CategoryItem* item) { return item->mCategoryID == categoryID; });
  const Category* category = LevelCategoryPackMgr::GetCategory(categoryID);
  if (found == mCategoryItemList.end() || !category || !category->mParentGroupType || !m_CategoryListScrollRect) return;
  size_t page = 0;
  for (const auto& [id, group] : LevelCategoryPackMgr::mGroupTypeDic) {
    // If no group matches, page ends up equal to the dictionary's size and is turned away by the
    // range check below.
    if (id == category->mParentGroupType->mGroupTypeID) break;
    ++page;
  }
  if (page >= mHScrollerValueStages.size()) return;
  // The page is set first, so arriving there is no page turn (and no sound).
  mCategoryListCurPage = static_cast<int>(page) + 1;
  mCurGroupTypeID = category->mParentGroupType->mGroupTypeID;
  UpdateCategoryPageText();
  if (m_UpPanel) m_UpPanel->OnLoadGroupType(mCurGroupTypeID);
  UpdateCategoryLeftRightArrows(mCurGroupTypeID);

  auto* item = (*found)->GetObject()->GetComponent<Engine::RectTransform>();
  const float view = m_CategoryListView->GetCanvasRect().height;
  const float hidden = m_CategoryListRoot->mSizeDelta.y - view;
  float y = 1;
  // Normalized 1 is the top and 0 the bottom. With a view of 800 and a root of 2000, 1200 is
  // hidden; an item at -1000 gives (1000 - 400) / 1200 = 0.5, so it lands mid-view. The clamp
  // holds items near either end within the scroll range, and a list that fits stays at 1.
  if (hidden > 0) y = 1 - std::clamp(-item->mAnchoredPosition.y - view * 0.5f, 0.0f, hidden) / hidden;
  m_CategoryListScrollRect->SetNormalizedPosition({mHScrollerValueStages[page], y});
  if (m_CurCategoryGlow) {
    if (auto* glow = m_CurCategoryGlow->GetComponent<Engine::RectTransform>()) {
      // Sharing the item's anchors lets the glow take over its anchored position unchanged.
      glow->mAnchorMin = glow->mAnchorMax = item->mAnchorMin;
      glow->mAnchoredPosition = item->mAnchoredPosition;
    }
    m_CurCategoryGlow->Show();
  }
}

void MS_Level::OnCategoryItemClicked(uint16_t categoryID) {
  if (!LevelCategoryPackMgr::IsCategoryLocked(categoryID)) {
    SoundMgr::PlaySoundEffect("ButtonClick", 1);
    OpenPackList(categoryID);
    return;
  }
  // While the panel is open, further clicks on locked categories neither reload it nor make a
  // sound.
  if (m_UnlockPanel && !m_UnlockPanel->IsOpen()) {
    SoundMgr::PlaySoundEffect("ButtonClick", 1);
    m_UnlockPanel->GetObject()->Show();
    m_UnlockPanel->LoadCategoryData(categoryID);
  }
}

void MS_Level::OpenPackList(uint16_t categoryID) {
  if (m_CategoryListUI) m_CategoryListUI->Hide();
  // Set before the pack list is shown, so that whatever reads it on showing finds the new
  // category.
  PackBoxMgr::mCurCategoryID = categoryID;
  if (m_PackUI) m_PackUI->Show();
}

void MS_Level::OnReturnButton() {
  if (IsPackListOpen()) {
    if (PackBoxMgr::mInstance) PackBoxMgr::mInstance->PlayCloseAnimation(0.2f);
    // The list returns once the 0.2 second closing animation has had its time. The state may be
    // destroyed or hidden by then, so the action holds a reference and checks it instead of
    // capturing this.
    EventMgr::DelayAction([self = GetRef()] {
      if (auto* state = static_cast<MS_Level*>(self.Get()); state && state->IsShown()) state->OpenCategoryList();
    }, 0.2f);
    return;
  }
  if (m_UpPanel) m_UpPanel->PlayCloseAnimation(0.2f);
  if (m_CategoryListUI) m_CategoryListUI->Hide();
  // The same precaution as above; the change comes at 0.18 seconds, just ahead of the end of the
  // panel's 0.2 second animation.
  EventMgr::DelayAction([self = GetRef()] {
    if (auto* state = static_cast<MS_Level*>(self.Get()); state && state->IsShown() && state->mStateMachine) {
      state->mStateMachine->ChangeState("Start");
    }
  }, 0.18f);
}

void MS_Level::OnClickPackCloseBtn(const std::any&) { OnReturnButton(); }

void MS_Level::UpdateCategoryPageText() {
  if (m_CategoryListPageText) {
    m_CategoryListPageText->mText = std::to_string(mCategoryListCurPage) + "/" + std::to_string(mHScrollerValueStages.size());
  }
}

void MS_Level::UpdateCategoryLeftRightArrows(uint16_t curGroupID) {
  // Neighbours are found by ID rather than by page, so the arrows match the pages only while group
  // type IDs are consecutive.
  if (m_CategoryPageRight) m_CategoryPageRight->SetInteractable(LevelCategoryPackMgr::mGroupTypeDic.Find(curGroupID + 1) != nullptr);
  if (m_CategoryPageLeft) m_CategoryPageLeft->SetInteractable(curGroupID > 0 && LevelCategoryPackMgr::mGroupTypeDic.Find(curGroupID - 1) != nullptr);
}

int MS_Level::StageNear(float position) const {
  if (mHScrollerValueStages.size() < 2) return mHScrollerValueStages.empty() ? -1 : 0;
  const float half = (mHScrollerValueStages[1] - mHScrollerValueStages[0]) * 0.5f;
  for (size_t k = 0; k < mHScrollerValueStages.size(); ++k) {
    if (std::fabs(mHScrollerValueStages[k] - position) <= half) return static_cast<int>(k);
  }
  return -1;
}

void MS_Level::StartAutoScroll(float target) {
  mDestScrollValue = target;
  mNeedAutoScroll = true;
}

void MS_Level::OnClickCategoryLeftArrow() {
  // Ignored while a scroll is under way, so its target cannot change halfway.
  if (mNeedAutoScroll || !m_CategoryListScrollRect) return;
  const int k = StageNear(m_CategoryListScrollRect->GetNormalizedPosition().x);
  if (k >= 1) StartAutoScroll(mHScrollerValueStages[static_cast<size_t>(k - 1)]);
}

void MS_Level::OnClickCategoryRightArrow() {
  if (mNeedAutoScroll || !m_CategoryListScrollRect) return;
  const int k = StageNear(m_CategoryListScrollRect->GetNormalizedPosition().x);
  if (k >= 0 && k + 1 < static_cast<int>(mHScrollerValueStages.size())) {
    StartAutoScroll(mHScrollerValueStages[static_cast<size_t>(k + 1)]);
  }
}

void MS_Level::OnCategoryScrollerValueChanged(Vector2 value) {
  for (size_t i = 1; i <= mHScrollerValueStages.size(); ++i) {
    // Only the inner 0.3 of a step counts as being on a page. With stages 0.25 apart, page 1
    // reaches up to 0.075 and page 2 starts after 0.175; in between the old page stays, so the
    // page does not flicker back and forth.
    if (std::fabs(value.x - mHScrollerValueStages[i - 1]) < mScrollStep * 0.3f) {
      // The callback comes for each small movement, but the refresh and the sound belong to a real
      // change of page.
      if (static_cast<int>(i) != mCategoryListCurPage) {
        mCategoryListCurPage = static_cast<int>(i);
        UpdateCategoryPageText();
        mCurGroupTypeID = GroupTypeIdAt(i - 1);
        if (m_UpPanel) m_UpPanel->OnLoadGroupType(mCurGroupTypeID);
        UpdateCategoryLeftRightArrows(mCurGroupTypeID);
        SoundMgr::PlaySoundEffect("SwitchPage", 1);
      }
      break;
    }
  }
  // A stored value of zero is taken as having no earlier position, so no shift is worked out from
  // it.
  if (!(mOldCategoryScrollValue == Vector2{})) {
    for (CategoryItem* item : mCategoryItemList) {
      // Lower rows shift further than upper ones: a movement of 0.01 shifts row 0 by nothing and
      // row 2 by 0.01 * 500 * 2 = 10.
      item->AddXPosDelta((value.x - mOldCategoryScrollValue.x) * 500 * static_cast<float>(item->mRowIndex));
    }
  }
  mOldCategoryScrollValue = value;
}

void MS_Level::UpdateCategoryListHScroll() {
  if (mHScrollerValueStages.empty() || !m_CategoryListScrollRect) return;
  // Presses on the pack list are the pack list's.
  if (m_CategoryListUI && !m_CategoryListUI->IsShownSelf()) {
    mMouseDown = false;
    return;
  }
  const size_t n = mHScrollerValueStages.size();
  Engine::ScrollRect& scroll = *m_CategoryListScrollRect;
  if (H::IsPointerDown()) {
    mMouseDown = true;
    mMouseDownPos = H::PointerPosition();
    // 0 means undecided, 1 horizontal and 2 vertical; the direction is settled once per press.
    mScrollDirection = 0;
    mCategoryListPosWhenMouseDown = scroll.GetNormalizedPosition();
  }
  // A release counts only if its press was recorded here, not one that began on the pack list.
  if (H::IsPointerUp() && mMouseDown) {
    mMouseDown = false;
    if (mScrollDirection == 1 && n > 1) {
      mNeedAutoScroll = true;
      const float d = (H::PointerPosition().x - mMouseDownPos.x) / std::max(1.0f, Engine::Screen::Width());
      // A list pulled past its ends reports values outside 0 to 1, which lie between no two
      // stages.
      const float v = std::clamp(scroll.GetNormalizedPosition().x, 0.0f, 1.0f);
      // A drag across at least 0.3 of the screen width turns the page in its direction, and a
      // shorter one snaps to the nearest stage. At v = 0.3 between stages 0.25 and 0.5, a long
      // drag to the left goes to 0.5 and one to the right to 0.25.
      if (std::fabs(d) >= 0.3f) {
        size_t i = 0, upper = n - 1;
        for (size_t k = 0; k + 1 < n; ++k) {
          if (mHScrollerValueStages[k] <= v && v <= mHScrollerValueStages[k + 1]) {
            i = k;
            upper = k + 1;
            break;
          }
        }
        mDestScrollValue = d > 0 ? mHScrollerValueStages[i] : mHScrollerValueStages[upper];
      } else if (const int k = StageNear(v); k >= 0) {
        mDestScrollValue = mHScrollerValueStages[static_cast<size_t>(k)];
        mCategoryListCurPage = k;
      } else {
        mNeedAutoScroll = false;
      }
    }
  }
  if (mMouseDown) {
    const Vector2 at = scroll.GetNormalizedPosition();
    // The axis not being dragged is put back to its value at the press, so a slanted drag moves
    // the list one way only.
    if (mScrollDirection == 1) {
      scroll.SetNormalizedPosition({at.x, mCategoryListPosWhenMouseDown.y});
    } else if (mScrollDirection == 2) {
      scroll.SetNormalizedPosition({mCategoryListPosWhenMouseDown.x, at.y});
    } else {
      const Engine::Vector3 p = H::PointerPosition();
      const float dx = p.x - mMouseDownPos.x, dy = p.y - mMouseDownPos.y;
      // The first 5 units of movement decide nothing, which keeps a slightly shaky tap from
      // becoming a drag. After that the larger axis wins, and a tie counts as vertical.
      if (std::hypot(dx, dy) > 5) mScrollDirection = std::fabs(dx) > std::fabs(dy) ? 1 : 2;
    }
  }
  if (mNeedAutoScroll) {
    // Whole units per second, at least one, so many pages still arrive.
    const float speed = static_cast<float>(std::max<size_t>(1, 10 / n));
    const Vector2 at = scroll.GetNormalizedPosition();
    // With 4 pages the speed is 10 / 4 = 2 in whole numbers, so crossing one page, a third of the
    // range, takes about 0.17 seconds.
    const float step = speed * Engine::Time::DeltaTime();
    // Capped at the target from either side, so the scroll cannot overshoot and the exact
    // comparison below is met.
    const float x = at.x < mDestScrollValue ? std::min(mDestScrollValue, at.x + step) : std::max(mDestScrollValue, at.x - step);
    scroll.SetNormalizedPosition({x, at.y});
    if (x == mDestScrollValue) {
      mNeedAutoScroll = false;
      // A snap back to where the drag began does not move the list, yet the
      // page still counts as arrived at.
      OnCategoryScrollerValueChanged(scroll.GetNormalizedPosition());
    }
  }
}

void MS_Level::OnUpdate() {
  // Comes before the Escape test, whose early return would otherwise stop the scrolling.
  UpdateCategoryListHScroll();
  if (!Engine::Input::Current().IsKeyDown("Escape") || MenuMgr::EscapeTakenByOverlay()) return;
  // An open unlock panel takes Escape first; otherwise OnReturnButton picks between the pack list
  // and leaving for the start state.
  if (m_UnlockPanel && m_UnlockPanel->IsOpen()) {
    m_UnlockPanel->OnCloseBtn();
  } else {
    OnReturnButton();
  }
}
