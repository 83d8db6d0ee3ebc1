/*
 * Fills one cell of the level grid and loads its preview only when the cell comes near the middle
 * of the screen. LoadLevelInfo stores the level, from which the number, lock and stars are then
 * worked out. OnUpdate keeps calling LoadPreview while the cell is close enough, and the stored
 * preview ID makes the repeated calls cheap. Hiding the cell clears that ID, so the preview is
 * loaded afresh next time.
 */
#include "menu/browser/LevelIcon.h"

#include <algorithm>
#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/catalogue/Pack.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/browser/CanvasUnits.h"
#include "game/playscreen/GameLogic.h"
#include "menu/previews/PreviewSource.h"
#include "rewards/ads/FacebookAdManager.h"
#include "services/helpers/H.h"
#include "services/progress/GlobalData.h"

void LevelIcon::OnCreated() {
  if (m_Button) mClick = m_Button->onClick.Connect([this] { OnClicked(); });
}

float LevelIcon::WorldX() const {
  const auto* rect = GetComponent<Engine::RectTransform>();
  const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return 0;
  return (rect->GetCanvasRect().CenterX() - canvas->GetRect().width * 0.5f) / CanvasUnits::kPerWorldUnit;
}

void LevelIcon::LoadLevelInfo(Level& level) {
  mLevel = &level;
  const Category* category = level.mPack ? level.mPack->mCategory : nullptr;
  const int start = category ? category->mStartLevelID : 1;
  // Level 105 in a category that starts at 101 shows as 105 - 101 + 1 = 5.
  if (m_LevelNumber) m_LevelNumber->mText = std::to_string(level.LevelID() - start + 1);
  const float x = WorldX();
  if (x > -5 && x < 5) LoadPreview();
  UpdateLevelIconState();
  UpdateStarIcons();
}

bool LevelIcon::IsLocked() const {
  if (!mLevel || !mLevel->mPack || !mLevel->mPack->mCategory) return true;
  const int passed = GlobalData::GetCurPassedLevelForCategory(mLevel->mPack->mCategory->mCategoryID);
  // With 104 passed, 105 is open and 106 is locked.
  return mLevel->LevelID() > passed + 1;
}

void LevelIcon::UpdateLevelIconState() {
  const bool locked = IsLocked();
  if (m_Button) m_Button->SetInteractable(!locked);
  if (m_LockSign) m_LockSign->SetShown(locked);
}

void LevelIcon::UpdateStarIcons() {
  if (!mLevel) return;
  const uint16_t id = mLevel->LevelID();
  const int stars = LevelCategoryPackMgr::GetLevelStars(id);
  for (size_t i = 0; i < m_Stars.size(); ++i) {
    if (!m_Stars[i]) continue;
    // Shown again first, since an earlier crown may have hidden the middle star.
    m_Stars[i]->GetObject()->Show();
    m_Stars[i]->mSprite = static_cast<int>(i) < stars ? m_YellowStartSprite : m_GreyStartSprite;
  }
  const bool best = LevelCategoryPackMgr::GetLevelBest(id);
  if (m_BestSign) m_BestSign->SetShown(best);
  // The crown takes the middle star's place.
  if (best && m_Stars[1]) m_Stars[1]->GetObject()->Hide();
  if (m_IconBgImage) m_IconBgImage->mSprite = best ? m_BgForCrowned : m_BgForNormal;
}

void LevelIcon::OnUpdate() {
  const float x = WorldX();
  if (x > -4.5f && x < 4.5f) LoadPreview();
}

void LevelIcon::LoadPreview() {
  if (!mLevel || mPreviewLevelID == mLevel->LevelID()) return;
  // Noted before the lookup, so a level without a preview is not asked for again on each update.
  mPreviewLevelID = mLevel->LevelID();
  auto sprite = PreviewSource::PreviewForLevel(mPreviewLevelID);
  if (!m_Preview || !sprite) return;
  const float x = WorldX();
  m_Preview->mSprite = sprite;
  if (x > -5 && x < 5 && GetObject()->IsShownInHierarchy()) {
    m_Preview->mColor = {1, 1, 1, 0};
    // An earlier fade still running would change the same colour as the new one.
    StopRoutine(mFade);
    mFade = StartRoutine(FadeInPreview());
  } else {
    m_Preview->mColor = Engine::Color::White();
  }
}

Engine::Routine LevelIcon::FadeInPreview() {
  while (m_Preview->mColor.a < 1) {
    // At 8 per second the fade takes 0.125 seconds, and the cap ends it at exactly 1.
    m_Preview->mColor.a = std::min(1.0f, m_Preview->mColor.a + 8 * Engine::Time::DeltaTime());
    co_await Engine::WaitForNextFrame();
  }
}

void LevelIcon::OnHidden() {
  if (m_Preview) {
    m_Preview->mSprite = H::GetResourceSprite("mohukuai1", "LevelPreviews");
    m_Preview->mColor = Engine::Color::White();
  }
  mPreviewLevelID = 0;
}

void LevelIcon::OnClicked() {
  // The lock is worked out again here, so a tap does not depend on the button's state being up to
  // date.
  if (!mLevel || IsLocked()) return;
  GameLogic::LoadLevel(mLevel->LevelID());
  FacebookAdManager::ShowInterstitial();
}
