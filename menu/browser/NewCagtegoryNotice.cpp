/*
 * Decides once, at creation, whether the current level opens its category for a player without
 * stars on it, and if so shows the category's name picture for two seconds. The belt is hidden
 * before the checks, so every early return leaves it hidden.
 */
#include "menu/browser/NewCagtegoryNotice.h"

#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "game/playscreen/GameLogic.h"
#include "services/events/EventMgr.h"

void NewCagtegoryNotice::OnCreated() {
  Hide();
  const Level* level = GameLogic::mCurLevelData;
  if (!level || !m_CategoryName) return;
  const uint16_t id = level->LevelID();
  const Category* category = LevelCategoryPackMgr::GetCategoryContainsLevel(id);
  // Stars on the level mean it was already completed, so a replay shows no banner.
  if (!category || category->mStartLevelID != id || LevelCategoryPackMgr::GetLevelStars(id) > 0) return;
  m_CategoryName->mSprite = Engine::SpriteLibrary::Shared().Find("CategoryNameForNotice/CategoryName_" +
                                                                 std::to_string(category->mCategoryID) +
                                                                 (StringMgr::IsChinese() ? "_cn" : "_en"));
  if (!m_CategoryName->mSprite) return;
  m_CategoryName->SetNativeSize();
  if (m_Belt) m_Belt->Show();
  // The delayed call holds a reference instead of the bare pointer, so it does nothing if the
  // notice is gone by then.
  EventMgr::DelayAction([self = GetRef()] {
    if (auto* notice = static_cast<NewCagtegoryNotice*>(self.Get())) notice->Hide();
  }, 2.0f);
}

void NewCagtegoryNotice::Hide() {
  if (m_Belt) m_Belt->Hide();
}
