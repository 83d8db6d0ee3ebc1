/*
 * Lays out one page per pack side by side and moves between them by drag or arrow. Each show
 * starts a loading routine that sets one scroll stage per pack, jumps to the page of the next
 * level and then makes or refills pages outwards from it, frame by frame. The update turns a
 * release or an arrow's request into a target stage and moves the scroller towards it; scroller
 * changes bring page number, arrows and sound up to date. Stages and list entries count from 0,
 * the number in the page text from 1.
 */
#include "menu/browser/PackBoxMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/catalogue/Pack.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/browser/CanvasUnits.h"
#include "menu/browser/PackBox.h"
#include "services/helpers/CanvasAdapter.h"
#include "services/helpers/H.h"
#include "services/progress/GlobalData.h"
#include "services/sound/SoundMgr.h"

using Engine::Vector3;

PackBoxMgr* PackBoxMgr::mInstance = nullptr;
uint16_t PackBoxMgr::mCurCategoryID = 0;

namespace {
constexpr float kSlideOffset = 10 * CanvasUnits::kPerWorldUnit;
constexpr float kSlideSpeed = 35 * CanvasUnits::kPerWorldUnit;
constexpr float kMargin = 20;
}  // namespace

Engine::RectTransform* PackBoxMgr::Rect() const { return GetComponent<Engine::RectTransform>(); }

void PackBoxMgr::SetX(float x) {
  if (auto* rect = Rect()) rect->mAnchoredPosition.x = x;
}

void PackBoxMgr::OnCreated() {
  mInstance = this;
  if (auto* rect = Rect()) mInitPos = {rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0};
  if (m_PackBoxScroller) {
    mScrolled = m_PackBoxScroller->onValueChanged.Connect([this](Engine::Vector2 v) { OnScrollerValueChanged(v); });
  }
  if (m_PageLeft) mArrowClicks.push_back(m_PageLeft->onClick.Connect([this] { OnClickLeftArrow(); }));
  if (m_PageRight) mArrowClicks.push_back(m_PageRight->onClick.Connect([this] { OnClickRightArrow(); }));
}

void PackBoxMgr::OnDestroyed() {
  // Cleared only while it still points here, so a list created later keeps its place as the
  // instance.
  if (mInstance == this) mInstance = nullptr;
}

void PackBoxMgr::OnShown() {
  mLoaded = false;
  mNeedAutoScroll = false;
  mArrowTarget = -1;
  mLoading = StartRoutine(Load());
  // A zero position means none was stored at creation, so there is no place to slide to.
  if (!(mInitPos == Vector3{})) mSliding = StartRoutine(ShowAnimation());
}

Engine::Routine PackBoxMgr::ShowAnimation() {
  // A close slide still running would pull the list the other way.
  Engine::Tween::KillAll(GetObject());
  SetX(mInitPos.x + kSlideOffset);
  while (Rect() && Rect()->mAnchoredPosition.x > mInitPos.x) {
    // The maximum stops the last step exactly at rest, which also ends the loop. Ten units at 35
    // per second take about 0.29 s, whatever the frame rate.
    SetX(std::max(mInitPos.x, Rect()->mAnchoredPosition.x - kSlideSpeed * Engine::Time::DeltaTime()));
    co_await Engine::WaitForNextFrame();
  }
}

void PackBoxMgr::PlayCloseAnimation(float time) {
  if (mInitPos == Vector3{} || !Rect()) return;
  // The opening routine writes x each frame and would fight the tween if left running.
  StopRoutine(mSliding);
  auto* rect = Rect();
  Engine::Tween::To(
      GetObject(), [rect] { return Vector3{rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0}; },
      [rect](const Vector3& v) { rect->mAnchoredPosition = {v.x, v.y}; }, mInitPos + Vector3{kSlideOffset, 0, 0},
      false, time);
}

void PackBoxMgr::JumpToPackPageOfIndex(int index) {
  if (mScrollerValueStages.empty() || !m_PackBoxScroller) return;
  // An index outside the list goes to the nearest end; the empty list has already returned, so the
  // upper bound is at least 0.
  const int clamped = std::clamp(index, 0, static_cast<int>(mScrollerValueStages.size()) - 1);
  const Engine::Vector2 at = m_PackBoxScroller->GetNormalizedPosition();
  m_PackBoxScroller->SetNormalizedPosition({mScrollerValueStages[static_cast<size_t>(clamped)], at.y});
  mCurPage = clamped + 1;
}

void PackBoxMgr::UpdatePageText() {
  const int pages = static_cast<int>(mScrollerValueStages.size());
  if (m_PageText) m_PageText->mText = std::to_string(mCurPage) + "/" + std::to_string(pages);
  if (m_PageLeft) m_PageLeft->SetInteractable(mCurPage > 1);
  if (m_PageRight) m_PageRight->SetInteractable(mCurPage < pages);
}

bool PackBoxMgr::IsOverList(const Engine::Vector3& pointer) const {
  Engine::Canvas* canvas = m_PackBoxListScrollRectTrans ? m_PackBoxListScrollRectTrans->GetCanvas() : nullptr;
  // Without a canvas the pointer cannot be placed, so every press counts as on the list and drags
  // still snap.
  if (!canvas) return true;
  const Engine::Vector2 at = canvas->ScreenToCanvas({pointer.x, pointer.y});
  return m_PackBoxListScrollRectTrans->GetCanvasRect().Contains(at.x, at.y);
}

void PackBoxMgr::OnClickLeftArrow() { ArrowTo(-1); }
void PackBoxMgr::OnClickRightArrow() { ArrowTo(1); }

// Ignored while the list is moving, as the category list's arrows are.
void PackBoxMgr::ArrowTo(int step) {
  if (mNeedAutoScroll || !m_PackBoxScroller || mScrollerValueStages.size() < 2) return;
  // The page showing is the stage within half a spacing of the scroller. With stages 0, 0.5 and 1
  // and the scroller at 0.6, that is page index 1, and a step of 1 targets 1.0. Past either end no
  // target is set.
  const float half = (mScrollerValueStages[1] - mScrollerValueStages[0]) * 0.5f;
  const float at = m_PackBoxScroller->GetNormalizedPosition().x;
  for (size_t k = 0; k < mScrollerValueStages.size(); ++k) {
    if (std::fabs(mScrollerValueStages[k] - at) > half) continue;
    const int to = static_cast<int>(k) + step;
    if (to >= 0 && to < static_cast<int>(mScrollerValueStages.size())) mArrowTarget = mScrollerValueStages[static_cast<size_t>(to)];
    return;
  }
}

Engine::Routine PackBoxMgr::Load() {
  co_await Engine::WaitForNextFrame();
  const Category* category = LevelCategoryPackMgr::GetCategory(mCurCategoryID);
  if (!category || !m_PackBoxListScrollRectTrans || !m_PackBoxListContentRoot) co_return;
  const std::vector<Pack*> packs = LevelCategoryPackMgr::GetPackListOfCategory(mCurCategoryID);
  const int count = static_cast<int>(packs.size());
  const Engine::Rect page = m_PackBoxListScrollRectTrans->GetCanvasRect();
  const float w = page.width, h = page.height;
  m_PackBoxListContentRoot->mSizeDelta = {w * static_cast<float>(count), m_PackBoxListContentRoot->mSizeDelta.y};
  mPageCount = count;
  mScrollerValueStages.assign(static_cast<size_t>(count), 0.0f);
  // One pack has one stage; the spacing of a lone page is never used.
  mScrollStep = count > 1 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
  // Normalized scrolling runs from 0 at the first page to 1 at the last, so three packs get 0, 0.5
  // and 1.
  for (int j = 0; j < count; ++j) mScrollerValueStages[static_cast<size_t>(j)] = mScrollStep * static_cast<float>(j);

  const int next = GlobalData::GetCurPassedLevelForCategory(mCurCategoryID) + 1;
  // The range test comes before the cast, which would wrap 65536 to 0. When no pack holds the next
  // level, or its pack is in another category, the list opens on the first page.
  const Pack* nextPack = next <= 0xFFFF ? LevelCategoryPackMgr::GetPackContainsLevel(static_cast<uint16_t>(next)) : nullptr;
  const int start = nextPack && nextPack->mCategory == category ? LevelCategoryPackMgr::GetPackIndexInCategory(nextPack) : 0;
  JumpToPackPageOfIndex(start);
  UpdatePageText();
  // The list only grows: pages made for one category are refilled for the next, and this also
  // gives the references taken below a slot to write to.
  if (static_cast<int>(mPackBoxList.size()) < count) mPackBoxList.resize(static_cast<size_t>(count), nullptr);
  // Pages beyond this category's (left by a larger one) stay out of sight.
  for (size_t k = static_cast<size_t>(count); k < mPackBoxList.size(); ++k) {
    if (mPackBoxList[k]) mPackBoxList[k]->GetObject()->Hide();
  }

  // Each ring is one step further from the start page. With 5 packs and start 2, the order is 2,
  // then 3 and 1, then 4 and 0; the remaining rings fall outside the range and only wait a frame.
  for (int ring = 0; ring < count; ++ring) {
    std::vector<int> pages{start + ring};
    if (ring > 0) pages.push_back(start - ring);
    for (int k : pages) {
      if (k < 0 || k >= count) continue;
      PackBox*& slot = mPackBoxList[static_cast<size_t>(k)];
      if (!slot) {
        Engine::Object* made = Engine::Object::Instantiate("Prefabs/Category/PackBox", m_PackBoxListContentRoot->GetObject());
        if (!made) {
          H::GetResource("PackBox", "Prefabs/Category");
          co_return;
        }
        made->SetName("PackBox" + std::to_string(k));
        auto* rect = made->GetComponent<Engine::RectTransform>();
        rect->mAnchorMin = rect->mAnchorMax = {0, 0.5f};
        rect->mSizeDelta = {w - 2 * kMargin, h - 2 * kMargin};
        made->SetLocalScale(CanvasAdapter::IsWiderThanStandard() ? Vector3{0.9f, 0.9f, 1} : Vector3::One());
        // Anchored to the content's left edge, each page sits in the middle of its own page width:
        // index 2 at width 400 gives x = 1000.
        rect->mAnchoredPosition = {(static_cast<float>(k) + 0.5f) * w, 0};
        slot = made->GetComponent<PackBox>();
      }
      // A reused page may have been hidden while a smaller category was shown.
      slot->GetObject()->Show();
      slot->LoadPack(*packs[static_cast<size_t>(k)]);
    }
    co_await Engine::WaitForNextFrame();
    // After ring 1 both neighbours of the start page exist, where there are any, so their previews
    // can load.
    if (ring == 1) LoadPreAndNextLevelIconPreviews(start);
  }
  mLoaded = true;
}

void PackBoxMgr::LoadPreAndNextLevelIconPreviews(int curPageIndex) {
  const int slots = static_cast<int>(mPackBoxList.size());
  for (int k : {curPageIndex - 1, curPageIndex + 1}) {
    if (k >= 0 && k < slots && mPackBoxList[static_cast<size_t>(k)]) mPackBoxList[static_cast<size_t>(k)]->UpdateLevelIconPreviews();
  }
}

void PackBoxMgr::OnScrollerValueChanged(Engine::Vector2 value) {
  for (size_t i = 1; i <= mScrollerValueStages.size(); ++i) {
    // A page counts as reached within 0.3 of the spacing, so stages never overlap. With three
    // pages that is 0.15 around each; between 0.15 and 0.35 the page number stays as it is instead
    // of flickering.
    if (std::fabs(value.x - mScrollerValueStages[i - 1]) < mScrollStep * 0.3f) {
      if (static_cast<int>(i) != mCurPage) {
        mCurPage = static_cast<int>(i);
        UpdatePageText();
        SoundMgr::PlaySoundEffect("SwitchPage", 1);
      }
      break;
    }
  }
}

void PackBoxMgr::OnUpdate() {
  if (mScrollerValueStages.empty() || !m_PackBoxScroller) return;
  const size_t n = mScrollerValueStages.size();
  if (H::IsPointerDown()) {
    mMouseDownPos = H::PointerPosition();
    mPressOnList = IsOverList(mMouseDownPos);
  }
  // A press beside the list (on a page arrow) is no drag of it: its release
  // leaves the arrow's page turn alone.
  if (H::IsPointerUp() && n > 1 && mPressOnList) {
    mNeedAutoScroll = true;
    // The drag is measured as a share of the screen's width; the floor of 1 avoids a division by
    // zero.
    const float d = (H::PointerPosition().x - mMouseDownPos.x) / std::max(1.0f, Engine::Screen::Width());
    // The clamp brings a scroller pulled past an end back into range, so the search below finds a
    // pair of stages around it.
    const float v = std::clamp(m_PackBoxScroller->GetNormalizedPosition().x, 0.0f, 1.0f);
    // A long drag goes on in its own direction, even if the other stage is nearer. At 0.3 between
    // stages 0 and 0.5, dragging right goes to 0 and dragging left to 0.5.
    if (std::fabs(d) >= 0.3f) {
      size_t i = 0, upper = n - 1;
      for (size_t k = 0; k + 1 < n; ++k) {
        if (mScrollerValueStages[k] <= v && v <= mScrollerValueStages[k + 1]) {
          i = k;
          upper = k + 1;
          break;
        }
      }
      mDestScrollValue = d > 0 ? mScrollerValueStages[i] : mScrollerValueStages[upper];
    } else {
      // A short drag settles on the nearest stage: 0.3 is 0.2 away from 0.5, within the half
      // spacing of 0.25, so the list goes to 0.5.
      const float half = (mScrollerValueStages[1] - mScrollerValueStages[0]) * 0.5f;
      mNeedAutoScroll = false;
      for (size_t i = 0; i < n; ++i) {
        if (std::fabs(mScrollerValueStages[i] - v) <= half) {
          mDestScrollValue = mScrollerValueStages[i];
          mCurPage = static_cast<int>(i);
          mNeedAutoScroll = true;
          break;
        }
      }
    }
  }
  // Taken after the release is handled, so an arrow's target replaces a snap chosen in the same
  // frame.
  if (mArrowTarget >= 0) {
    mDestScrollValue = mArrowTarget;
    mNeedAutoScroll = true;
    mArrowTarget = -1;
  }
  if (mNeedAutoScroll) {
    // Whole units per second; at least one, so many packs still arrive.
    const float speed = static_cast<float>(std::max<size_t>(1, 10 / mPackBoxList.size()));
    const Engine::Vector2 at = m_PackBoxScroller->GetNormalizedPosition();
    const float step = speed * Engine::Time::DeltaTime();
    // The step is cut off at the target, so the last one yields exactly that value and the
    // equality test below can end the movement.
    const float x = at.x < mDestScrollValue ? std::min(mDestScrollValue, at.x + step) : std::max(mDestScrollValue, at.x - step);
    m_PackBoxScroller->SetNormalizedPosition({x, at.y});
    if (x == mDestScrollValue) {
      mNeedAutoScroll = false;
      // A snap back to the page it left does not move the list, yet the
      // page still counts as arrived at.
      OnScrollerValueChanged(m_PackBoxScroller->GetNormalizedPosition());
      LoadPreAndNextLevelIconPreviews(mCurPage - 1);
    }
  }
}
