/*
 * Builds a canvas with three pieces: a bar with level arrows and a title, a lane for tips, and a
 * banner for a new category. Each piece starts as a plain rectangle that gets a behaviour
 * component. The bar and the banner then have their widgets handed to public fields of that
 * component, which works on them later. The menu art is painted before the first sprite is looked
 * up.
 */
#include "menu/browser/GameScreenPieces.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menu/browser/LevelInfoUI.h"
#include "services/scene/controls/LockedNotice.h"
#include "services/tips/TipLane.h"
#include "menu/title/MenuArt.h"
#include "menu/browser/NewCagtegoryNotice.h"
#include "services/sound/PlayButtonClickSound.h"

using namespace Engine;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

Button* Arrow(Object* parent, const char* name, const char* icon, float x) {
  auto& sprites = SpriteLibrary::Shared();
  Button* button = UiFactory::CreateButton(parent, name, sprites.Find("Sprites/UI/ButtonBlue"), "", kCentre, {x, 0}, {64, 64});
  // The icon lies over the button, so it gives up raycasts to let presses through to the button.
  UiFactory::CreateImage(button->GetObject(), "Icon", sprites.Find(std::string("Sprites/Icons/") + icon), kCentre, {0, 2},
                         {40, 40})
      ->mRaycastTarget = false;
  button->GetObject()->AddComponent<PlayButtonClickSound>()->m_SoundName = "ButtonClick";
  return button;
}

// Down to the board's top rail.
constexpr float kTipLaneHeight = 144;

}  // namespace

void GameScreenPieces::Build() {
  MenuArt::PaintAll(SpriteLibrary::Shared());
  Canvas* canvas = UiFactory::CreateCanvas("LevelInfoCanvas", kSortingOrder);
  Object* root = canvas->GetObject();

  RectTransform* bar = UiFactory::CreateRect(root, "LevelInfoUI", {0.5f, 0}, {0, 252}, {600, 70});
  auto* info = bar->GetObject()->AddComponent<LevelInfoUI>();
  // The size of 10 by 10 is provisional: LevelInfoUI switches to the picture's native size once it
  // has found one.
  Image* name = UiFactory::CreateImage(bar->GetObject(), "CategoryName", nullptr, kCentre, {}, {10, 10});
  name->mRaycastTarget = false;
  info->m_CategoryNameImage = name;
  info->m_LeftButton = Arrow(bar->GetObject(), "PreviousLevel", "Back", -250);
  info->m_RightButton = Arrow(bar->GetObject(), "NextLevel", "Next", 250);
  Text* kind = UiFactory::CreateText(bar->GetObject(), "BoardKind", "", 30, kCentre, {}, {600, 64});
  kind->mColor = Color::White();
  info->m_BoardKindText = kind;
  Button* locked = UiFactory::CreateButton(info->m_RightButton->GetObject(), "LockedNextLevel", nullptr, "", kCentre, {},
                                           {64, 64});
  // Clear but still a raycast target, so it takes presses without being seen. The normal and
  // pressed colours are clear too, or a press would make it visible.
  locked->GetComponent<Image>()->mColor = Color{1, 1, 1, 0};
  locked->mNormalColor = locked->mPressedColor = Color{1, 1, 1, 0};
  auto* lockedNotice = locked->GetObject()->AddComponent<LockedNotice>();
  lockedNotice->m_Button = locked;
  lockedNotice->m_Target = info->m_RightButton->GetObject();
  lockedNotice->m_TitleRef = "未解锁标题";
  lockedNotice->m_TextRef = "关卡未开提示";
  info->m_LockedNextLevel = locked->GetObject();

  // Tips hang below the level's title, between the pause button (to 100)
  // and the column of the camera and the floating gift (from 516), over the
  // stars and moves.
  RectTransform* lane =
      UiFactory::CreateRect(root, "TipLane", {0.5f, 1}, {(108 + 508) / 2.0f - 320, -84 - kTipLaneHeight / 2}, {400, kTipLaneHeight});
  // The centre is at 308 - 320 = -12, so a width of 400 covers 108 to 508. Vertically the lane
  // runs from 84 to 228 below the top.
  lane->GetObject()->AddComponent<TipLane>();

  RectTransform* notice = UiFactory::CreateRect(root, "NewCategoryNotice", kCentre, {}, {});
  notice->Stretch();
  auto* banner = notice->GetObject()->AddComponent<NewCagtegoryNotice>();
  Image* belt = UiFactory::CreateImage(notice->GetObject(), "NewCategoryBelt", SpriteLibrary::Shared().Find("Menu/Belt"), kCentre,
                                       {0, 120}, {640, 150});
  belt->mRaycastTarget = false;
  // A child of the belt, so it is hidden and shown together with it.
  Image* title = UiFactory::CreateImage(belt->GetObject(), "CategoryName", nullptr, kCentre, {0, 8}, {10, 10});
  title->mRaycastTarget = false;
  banner->m_Belt = belt->GetObject();
  banner->m_CategoryName = title;
}
