/*
 * Builds the three templates of the level browser in code: a category row, a level icon and a box
 * for a pack. Each maker assembles a tree of interface elements, hands the parts that change to
 * the component on the root, and returns that root. RegisterAll ties the makers to their prefab
 * paths. Positions and sizes depend on one another within a template, so moving one part often
 * means adjusting its neighbours.
 */
#include "menu/browser/MenuPrefabs.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menu/browser/CategoryItem.h"
#include "menu/browser/LevelIcon.h"
#include "menu/browser/PackBox.h"
#include "services/scene/controls/LockedNotice.h"

using namespace Engine;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

std::shared_ptr<Sprite> Art(const std::string& name) { return SpriteLibrary::Shared().Find(name); }

// Splits the packed colour into its bytes: 0x5A3E2B gives red 0x5A, green 0x3E and blue 0x2B.
Color Ink() {
  return Color::FromBytes((MenuPrefabs::kInkRgb >> 16) & 0xFF, (MenuPrefabs::kInkRgb >> 8) & 0xFF,
                          MenuPrefabs::kInkRgb & 0xFF);
}

// A root interface element of a template; the template is placed under a
// canvas when it is made.
RectTransform* Root(const std::string& name, Vector2 size) {
  Object* root = Object::Create(name);
  auto* rect = root->AddComponent<RectTransform>();
  rect->mSizeDelta = size;
  return rect;
}

Object* MakeCategoryItem() {
  Image* panel = UiFactory::CreateImage(nullptr, "CategoryItem", Art("Sprites/UI/Panel"), kCentre, {}, {540, 128}, true);
  Object* item = panel->GetObject();
  auto* button = item->AddComponent<Button>();
  button->mTargetGraphic = panel;
  auto* category = item->AddComponent<CategoryItem>();

  // The name has no picture yet and its size is only a placeholder. With the pivot on its left
  // edge, it stays 34 from the row's left side whatever width it is given.
  Image* name = UiFactory::CreateImage(item, "Name", nullptr, {0, 0.5f}, {34, 20}, {10, 10});
  name->GetRectTransform()->mPivot = {0, 0.5f};
  name->mRaycastTarget = false;
  category->m_CategoryName = name;
  // From the name's left edge to the threshold star beside the lock.
  category->m_CategoryNameMaxWidth = 540 - 34 - 66 - 116 - 17 - 10;

  // The centre at 36 + 160 puts the left end of the 320 wide track at 36; the count further down
  // starts 6 beyond its right end at 356.
  Image* track = UiFactory::CreateImage(item, "Progress", Art("Menu/ProgressTrack"), {0, 0.5f}, {36 + 160, -30},
                                        {320, 24}, true);
  track->mRaycastTarget = false;
  Image* fill = UiFactory::CreateImage(track->GetObject(), "Fill", Art("Menu/Progress_0"), {0, 0}, {}, {}, true);
  fill->mRaycastTarget = false;
  RectTransform* fillRect = fill->GetRectTransform();
  // Both anchors lie on the track's left edge at full height and the fill adds no size of its own,
  // so it starts with no width.
  fillRect->mAnchorMin = {0, 0};
  fillRect->mAnchorMax = {0, 1};
  fillRect->mSizeDelta = {0, 0};
  auto* slider = track->GetObject()->AddComponent<Slider>();
  // The slider only displays progress; the player cannot drag it.
  slider->mInteractable = false;
  slider->mFillRect = fillRect;
  category->m_Progress = slider;
  category->m_ProgressImage = fill;
  for (int i = 0; i < ArtPainter::kRedColorCount; ++i) category->m_ProgressSprites.push_back(Art("Menu/Progress_" + std::to_string(i)));

  Text* count = UiFactory::CreateText(item, "Count", "0/0", 24, {0, 0.5f}, {36 + 320 + 56, -30}, {100, 30});
  count->mColor = Ink();
  category->m_ProgressText = count;

  // The play sign and the lock share one place and size, so showing both would make them overlap.
  // Neither takes presses, which leaves them to the button on the row itself.
  Image* play = UiFactory::CreateImage(item, "Play", Art("Sprites/UI/Button"), {1, 0.5f}, {-66, 0}, {88, 88}, true);
  play->mRaycastTarget = false;
  UiFactory::CreateImage(play->GetObject(), "Icon", Art("Sprites/Icons/Play"), kCentre, {3, 2}, {52, 52})->mRaycastTarget = false;
  category->m_PlayIcon = play->GetObject();
  Image* lock = UiFactory::CreateImage(item, "Lock", Art("Sprites/UI/PanelDark"), {1, 0.5f}, {-66, 0}, {88, 88}, true);
  lock->mRaycastTarget = false;
  Image* lockIcon = UiFactory::CreateImage(lock->GetObject(), "Icon", Art("Sprites/Icons/Lock"), kCentre, {0, 2}, {50, 50});
  lockIcon->mRaycastTarget = false;
  lockIcon->mColor = Color::FromBytes(0xFF, 0xD5, 0x6A);
  category->m_LockIcon = lock->GetObject();
  // The threshold beside the lock, shown and hidden with it.
  Image* star = UiFactory::CreateImage(lock->GetObject(), "Star", Art("Sprites/UI/Star"), kCentre, {-116, 22}, {34, 34});
  star->mRaycastTarget = false;
  // The text is 56 wide around -68, so it begins at -96, just right of the star, whose edge is at
  // -99.
  Text* need = UiFactory::CreateText(lock->GetObject(), "Need", "0", 26, kCentre, {-68, 22}, {56, 34});
  need->mColor = Ink();
  need->mAlignment = TextAlign::Left;
  category->m_UnlockStarsText = need;
  return item;
}

Object* MakeLevelIcon() {
  Image* bg = UiFactory::CreateImage(nullptr, "LevelIcon", Art("Menu/LevelIcon"), kCentre, {}, {120, 164});
  Object* root = bg->GetObject();
  auto* button = root->AddComponent<Button>();
  button->mTargetGraphic = bg;
  // A disabled button would otherwise tint the icon; white leaves its picture unchanged.
  button->mDisabledColor = Color::White();
  auto* icon = root->AddComponent<LevelIcon>();
  icon->m_Button = button;
  icon->m_IconBgImage = bg;
  icon->m_BgForNormal = Art("Menu/LevelIcon");
  icon->m_BgForCrowned = Art("Menu/LevelIconCrowned");
  icon->m_YellowStartSprite = Art("Sprites/UI/Star");
  icon->m_GreyStartSprite = Art("Sprites/UI/StarEmpty");

  Image* preview = UiFactory::CreateImage(root, "Preview", Art("LevelPreviews/mohukuai1"), kCentre, {0, 14}, {102, 102});
  preview->mRaycastTarget = false;
  icon->m_Preview = preview;
  for (int i = 0; i < 3; ++i) {
    // The stars stand at -33, 0 and 33, with the middle one 4 higher than the others. They start
    // grey.
    Image* star = UiFactory::CreateImage(root, "Star" + std::to_string(i), icon->m_GreyStartSprite, kCentre,
                                         {-33.0f + 33.0f * static_cast<float>(i), i == 1 ? -55.0f : -59.0f}, {32, 32});
    star->mRaycastTarget = false;
    icon->m_Stars[static_cast<size_t>(i)] = star;
  }
  // The crown covers the place of the middle star and is handed over as an object, so it can be
  // shown or hidden whole.
  Image* crown = UiFactory::CreateImage(root, "Crown", Art("Sprites/UI/Crown"), kCentre, {0, -54}, {42, 34});
  crown->mRaycastTarget = false;
  icon->m_BestSign = crown->GetObject();

  // The lock nearly covers the icon and has its own button, so a press on a locked level reaches
  // the notice and not the level's button.
  Image* lock = UiFactory::CreateImage(root, "Lock", Art("Sprites/UI/PanelDark"), kCentre, {0, 0}, {112, 154}, true);
  lock->mColor = Color{1, 1, 1, 0.78f};
  auto* lockButton = lock->GetObject()->AddComponent<Button>();
  // The normal colour repeats the panel's, because a button tints its picture and a plain white
  // would lose the transparency.
  lockButton->mNormalColor = lock->mColor;
  lockButton->mPressedColor = Color{0.85f, 0.85f, 0.85f, 0.78f};
  auto* notice = lock->GetObject()->AddComponent<LockedNotice>();
  notice->m_Button = lockButton;
  notice->m_Target = root;
  notice->m_TitleRef = "未解锁标题";
  notice->m_TextRef = "关卡未开提示";
  Image* lockIcon = UiFactory::CreateImage(lock->GetObject(), "Icon", Art("Sprites/Icons/Lock"), kCentre, {0, 6}, {56, 56});
  lockIcon->mColor = Color::FromBytes(0xE8, 0xDD, 0xF5);
  lockIcon->mRaycastTarget = false;
  icon->m_LockSign = lock->GetObject();
  // The badge belongs to the icon and not to the lock, so the level's number does not vanish when
  // the lock is hidden.
  Image* badge = UiFactory::CreateImage(root, "Badge", Art("Sprites/UI/ButtonBlue"), kCentre, {-40, 62}, {44, 40}, true);
  badge->mRaycastTarget = false;
  Text* number = UiFactory::CreateText(badge->GetObject(), "Number", "1", 24, kCentre, {0, 2}, {44, 40});
  icon->m_LevelNumber = number;

  return root;
}

Object* MakePackBox() {
  RectTransform* rect = Root("PackBox", {600, 720});
  Object* root = rect->GetObject();
  auto* box = root->AddComponent<PackBox>();
  Text* name = UiFactory::CreateText(root, "PackName", "", 34, {0.5f, 1}, {0, -28}, {560, 48});
  name->mColor = Color::FromBytes(0xFF, 0xF4, 0xE0);
  box->m_PackName = name;
  Image* frame = UiFactory::CreateImage(root, "Frame", Art("Menu/Frame"), kCentre, {}, {}, true);
  frame->mRaycastTarget = false;
  RectTransform* frameRect = frame->GetRectTransform();
  // The frame fills the box except for the top 60, giving 600 by 660. The name is 48 high around
  // 28 below the top, so it ends at 52, clear of the frame.
  frameRect->mAnchorMin = {0, 0};
  frameRect->mAnchorMax = {1, 1};
  frameRect->SetOffsetMin({0, 0});
  frameRect->SetOffsetMax({0, -60});
  box->m_LevelIconFrame = frame;
  // The glow is anchored to the frame's top left corner and is 190 by 210, larger than the 120 by
  // 164 level icon, so it shows around one. It stays hidden until a level needs marking.
  Image* glow = UiFactory::CreateImage(frame->GetObject(), "CurLevelGlow", Art("Sprites/UI/Glow"), {0, 1}, {}, {190, 210});
  glow->mRaycastTarget = false;
  glow->GetObject()->Hide();
  box->m_CurLevelGlow = glow;
  return root;
}

}  // namespace

void MenuPrefabs::RegisterAll() {
  PrefabRegistry::Register("Prefabs/Category/CategoryItem", MakeCategoryItem);
  PrefabRegistry::Register("Prefabs/Category/LevelIcon", MakeLevelIcon);
  PrefabRegistry::Register("Prefabs/Category/PackBox", MakePackBox);
}
