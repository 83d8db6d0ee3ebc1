/*
 * Fills one entry of the category list and moves it about its resting place. LoadCategoryData sets
 * the pictures, counts and lock sign, and two events refresh the lock while the item is shown.
 * OnStart records the rest position, which the drop and the sideways lag both need; OnUpdate then
 * brings the item back to it a little each frame.
 */
#include "menu/browser/CategoryItem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/catalogue/Pack.h"
#include "data/tables/PackData.h"
#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/events/EventMgr.h"
#include "services/helpers/H.h"

using Engine::Vector3;

Engine::RectTransform* CategoryItem::Rect() const { return GetComponent<Engine::RectTransform>(); }

// The list places an item after making it, so its rest is taken when it
// starts, in the next frame.
void CategoryItem::OnStart() {
  if (auto* rect = Rect()) mInitPos = {rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0};
  PlayShowAnimation();
}

void CategoryItem::OnShown() {
  EventMgr::AddEventHandler("StarCountChanged", EventCallBack(this, &CategoryItem::UpdateLockState));
  EventMgr::AddEventHandler("CategoryUnlocked", EventCallBack(this, &CategoryItem::UpdateLockState));
  // A zero rest position stands for an item that has not started; OnStart plays the drop for it
  // instead.
  if (!(mInitPos == Vector3{})) PlayShowAnimation();
}

void CategoryItem::OnHidden() {
  EventMgr::RemoveEventHandler("StarCountChanged", EventCallBack(this, &CategoryItem::UpdateLockState));
  EventMgr::RemoveEventHandler("CategoryUnlocked", EventCallBack(this, &CategoryItem::UpdateLockState));
}

void CategoryItem::LoadCategoryData(const Category& category) {
  mCategoryID = category.mCategoryID;
  // An exception while the pictures are set is logged, and the counts and the lock sign are still
  // filled in.
  try {
    const std::string name =
        "CategoryName_" + std::to_string(mCategoryID) + (StringMgr::IsChinese() ? "_cn" : "_en");
    if (m_CategoryName) {
      m_CategoryName->mSprite = H::GetResourceSprite(name, "CategoryName");
      if (m_CategoryName->mSprite) {
        m_CategoryName->SetNativeSize();
        Engine::Vector2& size = m_CategoryName->GetRectTransform()->mSizeDelta;
        if (m_CategoryNameMaxWidth > 0 && size.x > m_CategoryNameMaxWidth) {
          // Keeps the proportions: a 400 by 100 picture with a limit of 300 becomes 300 by 75.
          size = {m_CategoryNameMaxWidth, size.y * m_CategoryNameMaxWidth / size.x};
        }
      }
    }
    // Held within 0 to 4, then checked against the sprites given, so a short list leaves the bar's
    // picture as it was.
    const int colour = std::clamp(category.IndexInGroupType(), 0, 4);
    if (m_ProgressImage && static_cast<size_t>(colour) < m_ProgressSprites.size()) {
      m_ProgressImage->mSprite = m_ProgressSprites[static_cast<size_t>(colour)];
    }
  } catch (const std::exception& error) {
    Engine::Log::Error(error.what());
  }
  const int passed = LevelCategoryPackMgr::GetCategoryPassedLevelCount(mCategoryID);
  // Both end levels count: 11 to 20 makes 10.
  const int total = category.mEndLevelID - category.mStartLevelID + 1;
  if (m_ProgressText) m_ProgressText->mText = std::to_string(passed) + "/" + std::to_string(total);
  if (m_Progress) m_Progress->SetValue(total > 0 ? static_cast<float>(passed) / static_cast<float>(total) : 0.0f);
  if (m_UnlockStarsText) {
    m_UnlockStarsText->mText =
        std::to_string(category.mFirstPack && category.mFirstPack->mData ? category.mFirstPack->mData->mUnlockStartCount : 0);
  }
  UpdateLockState();
}

bool CategoryItem::IsLocked() const { return LevelCategoryPackMgr::IsCategoryLocked(mCategoryID); }

// The event's parameter is ignored; the lock is asked for afresh each time.
void CategoryItem::UpdateLockState(const std::any&) {
  const bool locked = IsLocked();
  if (m_LockIcon) m_LockIcon->SetShown(locked);
  if (m_PlayIcon) m_PlayIcon->SetShown(!locked);
}

void CategoryItem::PlayShowAnimation() {
  auto* rect = Rect();
  // Row 0 does not drop; it stays at its rest.
  if (!rect || mRowIndex == 0) return;
  rect->mAnchoredPosition = {rect->mAnchoredPosition.x, mColumnStartPos.y};
  mDropping = true;
}

// Pushes the item sideways from its rest, further for lower rows: with the default 50, row 3 may
// lag by 150 units and row 0 not at all.
void CategoryItem::AddXPosDelta(float xDelta) {
  auto* rect = Rect();
  if (!rect) return;
  const float limit = mMaxValueOfXPosDelta * static_cast<float>(mRowIndex);
  const float offset = std::clamp(rect->mAnchoredPosition.x - mInitPos.x + xDelta, -limit, limit);
  // The lag only ever grows the way the list moves.
  if ((offset > 0 && xDelta > 0) || (offset < 0 && xDelta < 0)) rect->mAnchoredPosition.x = mInitPos.x + offset;
}

void CategoryItem::OnUpdate() {
  auto* rect = Rect();
  if (!rect) return;
  const float dt = Engine::Time::DeltaTime();
  if (mDropping) {
    // Falls 2000 units a second, 40 in a frame of 0.02 s, and the max stops it exactly at its rest
    // after a long frame.
    rect->mAnchoredPosition.y = std::max(mInitPos.y, rect->mAnchoredPosition.y - 2000 * dt);
    if (rect->mAnchoredPosition.y <= mInitPos.y) mDropping = false;
  }
  // The lag shrinks by the same step from either side without crossing the rest: at speed 500 and
  // 0.02 s, an offset of 30 becomes 20, and one of 6 becomes 0.
  const float x = rect->mAnchoredPosition.x, step = mReturnSpeed * dt;
  if (x > mInitPos.x) rect->mAnchoredPosition.x = std::max(mInitPos.x, x - step);
  if (x < mInitPos.x) rect->mAnchoredPosition.x = std::min(mInitPos.x, x + step);
}
