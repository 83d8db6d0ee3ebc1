/*
 * Builds the award dialog in code: RewardArt paints the sprites, UiFactory makes the elements, and
 * the elements AwardMgr works with are stored in its public fields. Create depends on its order,
 * because a sprite must be painted before it is looked up, and the manager is attached early so
 * that later elements can be stored in it as they are made. CreateDay makes one tile for each
 * entry of kDayAwards. The texts are read from StringMgr during the build, so the string tables
 * have to be loaded by then.
 */
#include "rewards/award/AwardScene.h"

#include <string>

#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/award/AwardDayIcon.h"
#include "rewards/award/AwardMgr.h"
#include "rewards/common/RewardArt.h"
#include "services/tips/GameTipMgr.h"
#include "services/tips/TipIconPainter.h"
#include "services/tips/TipLane.h"

using namespace Engine;

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(0x5A, 0x3A, 0x22);
const Color kDayInk = Color::FromBytes(0x7A, 0x52, 0x30);

// Replaces the first "[%d]" of the named string, all four characters of it, with the number:
// "a[%d]b" and 3 give "a3b". A string without the place holder comes back unchanged.
std::string Numbered(const std::string& refName, int number) {
  std::string text = StringMgr::Get(refName);
  if (const size_t at = text.find("[%d]"); at != std::string::npos) text.replace(at, 4, std::to_string(number));
  return text;
}

// Positions are offsets from the centre of the parent, and the tile's own children are placed from
// the centre of the tile. The check mark and the count text are handed to the icon component,
// which is how later code reaches them.
AwardDayIcon* CreateDay(Object* parent, int day, int award, Vector2 position) {
  Image* bg = UiFactory::CreateImage(parent, "Day" + std::to_string(day), RewardArt::Find("DayTile"), kCentre, position,
                                     {128, 164}, true);
  Object* tile = bg->GetObject();
  auto* icon = tile->AddComponent<AwardDayIcon>();
  icon->m_Day = day;
  icon->m_AwardCount = award;
  icon->m_DayIconBg = bg;
  icon->m_NormalDayIconSprite = RewardArt::Find("DayTile");
  icon->m_GreenDayIconSprite = RewardArt::Find("DayTileGreen");
  icon->m_DayText = UiFactory::CreateText(tile, "DayText", Numbered("第几天", day), 24, kCentre, {0, 56}, {124, 34});
  icon->m_DayText->mColor = kDayInk;
  icon->m_DayText->mWrap = false;
  UiFactory::CreateImage(tile, "Item", SpriteLibrary::Shared().Find(TipIconPainter::ResourceName("tipitem")), kCentre,
                         {0, 2}, {76, 76})
      ->mRaycastTarget = false;
  Text* times = UiFactory::CreateText(tile, "Times", "×", 24, kCentre, {-16, -54}, {30, 34});
  times->mColor = kInk;
  // Created blank beside the fixed "×"; the number itself is kept in m_AwardCount and is not
  // written to the text here.
  icon->m_ItemCountText = UiFactory::CreateText(tile, "Count", "", 32, kCentre, {10, -54}, {40, 38});
  icon->m_ItemCountText->mColor = kInk;
  Image* check = UiFactory::CreateImage(tile, "CheckMark", RewardArt::Find("Check"), kCentre, {34, -8}, {64, 64});
  check->mRaycastTarget = false;
  icon->m_CheckMark = check->GetObject();
  // Each tile starts unchecked, whatever has been given before; the days already given have to be
  // checked off after the build.
  check->GetObject()->Hide();
  return icon;
}

}  // namespace

void AwardScene::Build() { Create(); }

AwardMgr* AwardScene::Create() {
  // Has to come before the first lookup below, since RewardArt::Find has nothing to return for a
  // picture that is not painted yet.
  RewardArt::PaintAll(SpriteLibrary::Shared());
  auto& sprites = SpriteLibrary::Shared();
  Canvas* canvas = UiFactory::CreateCanvas("AwardCanvas");
  Object* root = canvas->GetObject();
  Image* background = UiFactory::CreateImage(root, "Background", sprites.Find("Sprites/UI/Background"), kCentre, {}, {});
  background->GetRectTransform()->Stretch();
  Image* rays = UiFactory::CreateImage(root, "Rays", RewardArt::Find("Rays"), kCentre, {0, 60}, {900, 900});
  rays->mColor = Color{1, 1, 1, 0.35f};
  rays->mRaycastTarget = false;

  auto* mgr = root->AddComponent<AwardMgr>();
  // The award's button answers Return, and so a controller.
  Object::Create("FocusNavigator")->AddComponent<Engine::FocusNavigator>();
  Image* dialog = UiFactory::CreateImage(root, "AwardDialog", sprites.Find("Sprites/UI/Panel"), kCentre, {0, -10},
                                         {600, 700}, true);
  Object* d = dialog->GetObject();
  mgr->m_AwardDialog = d;

  UiFactory::CreateImage(d, "Ribbon", RewardArt::Find("Ribbon"), kCentre, {0, 340}, {540, 124})->mRaycastTarget = false;
  Text* title = UiFactory::CreateText(d, "Title", StringMgr::Get("每日奖励"), 44, kCentre, {0, 356}, {380, 60});
  title->mWrap = false;
  Text* intro = UiFactory::CreateText(d, "Intro", StringMgr::Get("每日奖励说明"), 24, kCentre, {0, 246}, {520, 70});
  intro->mColor = kInk;

  // Days 1 to 4 form the upper row at x -216, -72, 72 and 216, days 5 to 7 the lower row at x
  // -144, 0 and 144, so both rows are centred. Tiles 128 wide at steps of 144 leave gaps of 16. An
  // eighth day would land at x 288, across the edge of the 600 wide dialog, so a longer run needs
  // a new layout.
  for (int day = 1; day <= static_cast<int>(kDayAwards.size()); ++day) {
    const bool top = day <= 4;
    const float x = top ? -216.0f + 144.0f * static_cast<float>(day - 1) : -144.0f + 144.0f * static_cast<float>(day - 5);
    // Days count from 1 and the table from 0: day 5 reads entry 4, which is 3 hint items. Pushing
    // in loop order gives the manager its list in order of m_Day.
    mgr->m_AwardDayIconList.push_back(CreateDay(d, day, kDayAwards[static_cast<size_t>(day - 1)], {x, top ? 120.0f : -58.0f}));
  }

  Text* today = UiFactory::CreateText(d, "TodayLabel", StringMgr::Get("今日奖励"), 26, kCentre, {0, -166}, {300, 36});
  today->mColor = kDayInk;
  UiFactory::CreateImage(d, "TodayItem", sprites.Find(TipIconPainter::ResourceName("tipitem")), kCentre, {-44, -214},
                         {72, 72})
      ->mRaycastTarget = false;
  mgr->m_AwardCount = UiFactory::CreateText(d, "AwardCount", "", 52, kCentre, {34, -214}, {120, 64});
  mgr->m_AwardCount->mColor = Color::FromBytes(0xE0, 0x6A, 0x10);
  // With left alignment the text begins at the same place beside the item picture however long it
  // gets.
  mgr->m_AwardCount->mAlignment = TextAlign::Left;

  mgr->m_ClamAwardButton = UiFactory::CreateButton(d, "ClaimButton", sprites.Find("Sprites/UI/Button"),
                                                   StringMgr::Get("领取"), kCentre, {0, -296}, {280, 88});
  Button* close = UiFactory::CreateButton(d, "CloseButton", RewardArt::Find("RoundButton"), "", kCentre, {262, 318},
                                          {84, 84});
  UiFactory::CreateImage(close->GetObject(), "Icon", sprites.Find("Sprites/Icons/Close"), kCentre, {0, 2}, {52, 52})
      ->mRaycastTarget = false;
  mgr->m_CloseBtn = close;
  // Tips hang under the ribbon, over the introduction, clear of the close button.
  UiFactory::CreateRect(d, "TipLane", kCentre, {0, 274 - GameTipMgr::kPanelHeight / 2}, {432, GameTipMgr::kPanelHeight})
      ->GetObject()
      ->AddComponent<TipLane>();
  return mgr;
}
