/*
 * Builds the whole online gift interface in code: a canvas with the manager on its root, and under
 * it the floating button, the dark mask, the box panel and the gift panel. Small helpers make the
 * repeated parts, and one builder for each larger piece fills in the pointers that its component
 * works with. Create joins the pieces, links the box panel to the gift panel and hands everything
 * over hidden, leaving it to the manager and the panels to show each piece when needed.
 */
#include "rewards/gifts/OnlineTimeRewardPrefab.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/gifts/OnlineTimeChooseGiftPanel.h"
#include "rewards/gifts/OnlineTimeGetGiftPanel.h"
#include "rewards/gifts/OnlineTimeMainButton.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "rewards/common/RewardArt.h"
#include "rewards/shop/ShopPrefab.h"
#include "rewards/common/StringText.h"
#include "services/helpers/CanvasAdapter.h"
#include "services/tips/TipIconPainter.h"

using namespace Engine;

namespace {

// Positions given with this anchor are offsets from the parent's centre. OnlineTimeMainButton
// converts its drag position on the same assumption, so its anchor must stay central.
const Vector2 kCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(0x5A, 0x3A, 0x22);
// The countdown's and the gift count's orange, dark enough to read at
// 4.5 : 1 on the cream panels (a brighter one read at 2.7 : 1).
const Color kOrange = Color::FromBytes(0xA8, 0x4A, 0x00);

// A picture that takes no raycasts cannot catch a press meant for the button or panel it
// decorates.
Image* Picture(Object* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 position, Vector2 size) {
  Image* image = UiFactory::CreateImage(parent, name, std::move(sprite), kCentre, position, size);
  image->mRaycastTarget = false;
  return image;
}

Button* CloseButton(Object* parent, Vector2 position) {
  Button* close = UiFactory::CreateButton(parent, "CloseButton", RewardArt::Find("RoundButton"), "", kCentre, position,
                                          {76, 76});
  Picture(close->GetObject(), "Icon", SpriteLibrary::Shared().Find("Sprites/Icons/Close"), {0, 2}, {46, 46});
  return close;
}

void Title(Object* panel, const std::string& refName, float y) {
  Picture(panel, "Ribbon", RewardArt::Find("Ribbon"), {0, y}, {480, 112});
  // The text sits 14 units above the middle of the ribbon, so a title at 262 has its text at 276.
  // It is kept to one line.
  StringText::Create(panel, "Title", refName, 40, {0, y + 14}, {340, 56})->mWrap = false;
}

Button* LabelledButton(Object* parent, const std::string& name, const std::string& sprite, const std::string& refName,
                       Vector2 position, Vector2 size) {
  Button* button = UiFactory::CreateButton(parent, name, SpriteLibrary::Shared().Find(sprite), "", kCentre, position, size);
  // The font follows the button's height: 82 units high gives a size of about 34.
  StringText::Create(button->GetObject(), "Label", refName, size.y * 0.42f, {0, 3}, size)->mWrap = false;
  return button;
}

OnlineTimeMainButton* CreateMainButton(Object* root) {
  // Made directly and not with Picture, which would switch off the raycasts that the button needs
  // for its presses. The height of 45 is also the manager's "MenuStart" target; later moves change
  // only the height, so 250 fixes the side it sits on.
  Image* face = UiFactory::CreateImage(root, "OnlineTimeMainButton", RewardArt::Find("FloatButton"), kCentre, {250, 45},
                                       {108, 108});
  Object* b = face->GetObject();
  auto* button = b->AddComponent<OnlineTimeMainButton>();
  Picture(b, "Gift", RewardArt::Find("GiftBox"), {0, 6}, {70, 74});
  // The countdown on its dark pill: one element, so the pill goes with the time.
  Image* pill = Picture(b, "Time", SpriteLibrary::Shared().Find("Sprites/UI/PanelDark"), {0, -50}, {96, 36});
  pill->mType = Image::Type::Sliced;
  button->m_TimeText = pill->GetObject()->AddComponent<Text>();
  button->m_TimeText->mText = "3:00";
  button->m_TimeText->mFontSize = 24;
  button->m_TimeText->mWrap = false;
  button->m_OpenSign = Picture(b, "OpenSign", RewardArt::Find("OpenSign"), {36, 36}, {44, 44})->GetObject();
  // Stays hidden until a refresh finds the countdown at 0 or less.
  button->m_OpenSign->Hide();
  return button;
}

OnlineTimeGetGiftPanel* CreateGetPanel(Object* root) {
  auto& sprites = SpriteLibrary::Shared();
  Image* bg = UiFactory::CreateImage(root, "OnlineTimeGetGiftPanel", sprites.Find("Sprites/UI/Panel"), kCentre, {0, 0},
                                     {520, 560}, true);
  Object* p = bg->GetObject();
  auto* panel = p->AddComponent<OnlineTimeGetGiftPanel>();
  Title(p, "获得礼物标题", 262);
  Image* rays = Picture(p, "Rays", RewardArt::Find("Rays"), {0, 40}, {420, 420});
  rays->mColor = Color{1, 1, 1, 0.8f};
  // The panel keeps both sprites, because OnShown picks one of them for each draw. The icon and
  // the "*1" set below are only starting values that the first draw replaces.
  panel->mTipItemSprite = sprites.Find(TipIconPainter::ResourceName("tipitem"));
  panel->mStarSprite = sprites.Find(TipIconPainter::ResourceName("star"));
  panel->m_ItemIcon = Picture(p, "ItemIcon", panel->mTipItemSprite, {0, 46}, {170, 170});
  panel->m_ItemCountText = UiFactory::CreateText(p, "ItemCount", "*1", 60, kCentre, {0, -88}, {200, 72});
  panel->m_ItemCountText->mColor = kOrange;
  panel->m_ClaimBtn = LabelledButton(p, "ClaimButton", "Sprites/UI/Button", "领取", {-118, -196}, {210, 82});
  // Not made with LabelledButton, because it also carries a video icon on its left; the label is
  // narrower and moved 24 units to the right to make room.
  panel->m_DoubleBtn = UiFactory::CreateButton(p, "DoubleButton", sprites.Find("Sprites/UI/ButtonBlue"), "", kCentre,
                                               {118, -196}, {210, 82});
  Object* d = panel->m_DoubleBtn->GetObject();
  Picture(d, "Video", RewardArt::Find("Video"), {-62, 2}, {50, 50});
  StringText::Create(d, "Label", "翻倍", 32, {24, 3}, {130, 60})->mWrap = false;
  // The panel connects this button to the same action as the claim button, so closing still pays
  // the gift.
  panel->m_CloseBtn = CloseButton(p, {226, 246});
  return panel;
}

OnlineTimeChooseGiftPanel* CreateChoosePanel(Object* root, OnlineTimeRewardMgr* mgr) {
  auto& sprites = SpriteLibrary::Shared();
  Image* bg = UiFactory::CreateImage(root, "OnlineTimeChooseGiftPanel", sprites.Find("Sprites/UI/Panel"), kCentre,
                                     {0, 0}, {580, 560}, true);
  Object* p = bg->GetObject();
  auto* panel = p->AddComponent<OnlineTimeChooseGiftPanel>();
  Title(p, "在线礼物标题", 262);
  // The box panel hides the glow each time it is shown and brings it back once the picked box has
  // reached the middle.
  Image* glow = Picture(p, "OpenGiftGlow", RewardArt::Find("Rays"), {0, 10}, {440, 440});
  panel->m_OpenGiftGlow = glow->GetObject();
  for (int i = 0; i < OnlineTimeRewardPrefab::kGiftboxCount; ++i) {
    // Boxes 0, 1 and 2 stand at x -170, 0 and 170. The one at 0 is already in the middle, so
    // opening it skips the slide. The names count from 1 while the list counts from 0.
    Button* box = UiFactory::CreateButton(p, "Giftbox" + std::to_string(i + 1), RewardArt::Find("GiftBox"), "", kCentre,
                                          {-170.0f + 170.0f * static_cast<float>(i), 10}, {150, 160});
    box->mDisabledColor = Color{0.75f, 0.72f, 0.78f, 1};
    // The place in this list is the index that the click handler receives. The panel's OnCreated
    // connects only the boxes it finds, so the list must be filled before that runs.
    panel->m_GiftboxList.push_back(box);
  }
  Text* label = StringText::Create(p, "NextLabel", "下一份礼物", 28, {-40, -176}, {300, 44});
  label->mColor = kInk;
  label->mAlignment = TextAlign::Right;
  panel->m_CDTime = UiFactory::CreateText(p, "CDTime", "3:00", 40, kCentre, {180, -176}, {160, 52});
  panel->m_CDTime->mColor = kOrange;
  panel->m_CDTime->mAlignment = TextAlign::Left;
  // The countdown and its label go together.
  label->GetObject()->SetParent(panel->m_CDTime->GetObject(), true);
  // Shares its height of -176 with the countdown. They do not overlap, because this text needs a
  // ready gift and the countdown is shown only while there is none.
  Text* choose = StringText::Create(p, "ChooseText", "选择礼物", 38, {0, -176}, {480, 56});
  choose->mColor = Color::FromBytes(0xD8, 0x1B, 0x60);
  panel->m_ChooseText = choose->GetObject();
  // The button lies on this panel but belongs to the manager, since closing must also hide the
  // mask and bring the floating button back.
  mgr->m_CloseChooseGiftPanelBtn = CloseButton(p, {256, 246});
  return panel;
}

}  // namespace

OnlineTimeRewardMgr* OnlineTimeRewardPrefab::Create(Object* parent) {
  // Paints the art first, because the builders below look it up by name.
  RewardArt::PaintAll(SpriteLibrary::Shared());
  Object* root = ShopPrefab::CreateCanvas(parent, "OnlineTimeReward", kSortingOrder);
  auto* mgr = root->AddComponent<OnlineTimeRewardMgr>();
  mgr->m_MainButton = CreateMainButton(root);
  // Created with no size and then stretched over the canvas. Its alpha of 0.62 lets the scene show
  // through dimly.
  Image* mask = UiFactory::CreateImage(root, "BlackMask", nullptr, kCentre, {}, {});
  mask->GetRectTransform()->Stretch();
  mask->mColor = Color{0.05f, 0.03f, 0.1f, 0.62f};
  mgr->m_BlackMask = mask->GetObject();
  mgr->m_ChooseGiftPanel = CreateChoosePanel(root, mgr);
  mgr->m_GetItemPanel = CreateGetPanel(root);
  // Can be set only now that both panels exist; the box panel uses it to show the gift after the
  // opening.
  mgr->m_ChooseGiftPanel->m_GetItemPanel = mgr->m_GetItemPanel;
  // The floating button comes back when a scene that allows it has loaded, the mask and box panel
  // on a tap, and the gift panel after a box is opened.
  for (Object* hidden : {mgr->m_MainButton->GetObject(), mask->GetObject(), mgr->m_ChooseGiftPanel->GetObject(),
                         mgr->m_GetItemPanel->GetObject()}) {
    hidden->Hide();
  }
  return mgr;
}
