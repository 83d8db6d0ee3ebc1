/*
 * Sets up the bar once, on creation, from the active play request. A request that is not a level
 * shows only its text and returns before any button is wired. For a level, the picture comes from
 * its category and the arrows from its ID, and presses go through StartIfAvailable, which checks
 * the target again before loading it.
 */
#include "menu/browser/LevelInfoUI.h"

#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/playscreen/GameLogic.h"
#include "services/progress/GlobalData.h"

namespace {
void StartIfAvailable(int level) {
  // The parameter is an int so that 0 and 65536, the neighbours of the outermost IDs, are rejected
  // before the cast could wrap them.
  if (level >= 1 && level <= 0xFFFF && LevelCategoryPackMgr::IsLevelAvailable(static_cast<uint16_t>(level))) {
    GameLogic::LoadLevel(static_cast<uint16_t>(level));
  }
}
}  // namespace

void LevelInfoUI::OnCreated() {
  const PlayRequest request = GameLogic::ActiveRequest();
  if (m_BoardKindText) m_BoardKindText->GetObject()->SetShown(!request.IsLevel());
  if (!request.IsLevel()) {
    // The daily's date, or the code to pass on.
    if (m_BoardKindText) m_BoardKindText->mText = request.IsDaily() ? DailyPuzzle::Text(request.mDate) : request.mCode;
    for (Engine::Button* arrow : {m_LeftButton, m_RightButton}) {
      if (arrow) arrow->GetObject()->Hide();
    }
    if (m_CategoryNameImage) m_CategoryNameImage->GetObject()->Hide();
    return;
  }
  const Level* level = GameLogic::mCurLevelData;
  // Without loaded level data the saved current level stands in.
  const uint16_t id = level ? level->LevelID() : GlobalData::sCurLevel;
  if (m_CategoryNameImage) {
    const Category* category = LevelCategoryPackMgr::GetCategoryContainsLevel(id);
    // A missing picture leaves the place empty, without a line in the log.
    m_CategoryNameImage->mSprite =
        category ? Engine::SpriteLibrary::Shared().Find("CategoryNameInGame/CategoryName_" +
                                                         std::to_string(category->mCategoryID) +
                                                         (StringMgr::IsChinese() ? "_cn" : "_en"))
                 : nullptr;
    if (m_CategoryNameImage->mSprite) {
      m_CategoryNameImage->SetNativeSize();
    } else {
      m_CategoryNameImage->mColor.a = 0;
    }
  }
  if (m_LeftButton) {
    // Only the lower bound is tested here; whether the previous level is available is checked on
    // the press.
    m_LeftButton->SetInteractable(id > 1);
    mLeft = m_LeftButton->onClick.Connect([this] { OnLeftButton(); });
  }
  if (m_RightButton) {
    // The bound comes first, because 0xFFFF + 1 would wrap to 0 in the cast.
    const bool next = id < 0xFFFF && LevelCategoryPackMgr::IsLevelAvailable(static_cast<uint16_t>(id + 1));
    m_RightButton->SetInteractable(next);
    mRight = m_RightButton->onClick.Connect([this] { OnRightButton(); });
    // Shown exactly when the right arrow is disabled.
    if (m_LockedNextLevel) m_LockedNextLevel->SetShown(!next);
  }
}

void LevelInfoUI::OnLeftButton() { StartIfAvailable(GlobalData::sCurLevel - 1); }

void LevelInfoUI::OnRightButton() { StartIfAvailable(GlobalData::sCurLevel + 1); }
