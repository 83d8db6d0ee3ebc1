/*
 * Builds the object trees of the shop and the store in code and hands their parts to the
 * components that drive them. Create makes one canvas with two full-screen variants, each a dimmed
 * backdrop with a panel on it, and fills the pointers of ShopMgr as the parts come into being.
 * CreateStore makes a second canvas for IAPManager and adds the confirmation dialog only for the
 * demo store. Both paint the reward art first, because the helpers look their sprites up by name.
 * Positions are offsets from the parent's centre, with y growing upwards.
 */
#include "rewards/shop/ShopPrefab.h"

#include <string>

#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rewards/shop/DemoStore.h"
#include "rewards/shop/IAPItemButton.h"
#include "rewards/shop/IAPManager.h"
#include "rewards/common/RewardArt.h"
#include "rewards/shop/ShopMgr.h"
#include "rewards/shop/ShopPanel.h"
#include "rewards/common/StringText.h"
#include "services/helpers/CanvasAdapter.h"
#include "services/tips/GameTipMgr.h"
#include "services/tips/TipIconPainter.h"
#include "services/tips/TipLane.h"

using namespace Engine;

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(0x5A, 0x3A, 0x22);
const Color kOrange = Color::FromBytes(0xE0, 0x6A, 0x10);

// For decoration only: with the raycast target off, a press on the picture goes to what lies
// beneath it, such as the button or card that carries it.
Image* Picture(Object* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 position, Vector2 size) {
  Image* image = UiFactory::CreateImage(parent, name, std::move(sprite), kCentre, position, size);
  image->mRaycastTarget = false;
  return image;
}

Text* Label(Object* parent, const std::string& name, const std::string& text, float size, Vector2 position,
            Vector2 box, Color color) {
  Text* label = UiFactory::CreateText(parent, name, text, size, kCentre, position, box);
  label->mColor = color;
  return label;
}

// Both rects are created with no size and then stretched over their parent. The mask is made
// before the caller adds a panel to the returned object, so the panel comes after it among the
// children.
Object* Dimmed(Object* root, const std::string& name) {
  RectTransform* rect = UiFactory::CreateRect(root, name, kCentre, {}, {});
  rect->Stretch();
  Image* mask = UiFactory::CreateImage(rect->GetObject(), "BlackMask", nullptr, kCentre, {}, {});
  mask->GetRectTransform()->Stretch();
  mask->mColor = Color{0.05f, 0.03f, 0.1f, 0.62f};
  return rect->GetObject();
}

// Frame shared by both variants: background, ribbon, title and close button, placed from the given
// size so that each variant can have its own height. The ShopMgr must exist already, since the
// close button is added to its list here, one for each variant.
Object* Panel(Object* variant, Vector2 size, ShopMgr* shop) {
  auto& sprites = SpriteLibrary::Shared();
  Image* bg = UiFactory::CreateImage(variant, "ShopPanel", sprites.Find("Sprites/UI/Panel"), kCentre, {0, -10}, size,
                                     true);
  Object* p = bg->GetObject();
  p->AddComponent<ShopPanel>();
  // Upper edge measured from the panel's centre. For the 580 by 660 panel it is 330, which puts
  // the ribbon at 320 and the close button at x 290 - 34 = 256, y 296.
  const float top = size.y / 2;
  Picture(p, "Ribbon", RewardArt::Find("Ribbon"), {0, top - 10}, {480, 112});
  Text* title = UiFactory::CreateText(p, "Title", StringMgr::Get("商店"), 42, kCentre, {0, top + 4}, {340, 56});
  title->mWrap = false;
  Button* close = UiFactory::CreateButton(p, "ReturnButton", RewardArt::Find("RoundButton"), "", kCentre,
                                          {size.x / 2 - 34, top - 34}, {76, 76});
  Picture(close->GetObject(), "Icon", sprites.Find("Sprites/Icons/Close"), {0, 2}, {46, 46});
  shop->m_ReturnBtnList.push_back(close);
  return p;
}

// Tips hang under the ribbon, over the hint count, clear of the close button.
void TipLaneUnderRibbon(Object* panel, float panelHeight, float width) {
  constexpr float kHeight = GameTipMgr::kPanelHeight;
  // For a panel 660 high the lane's upper edge is 330 - 76 = 254. The ribbon is centred at 320 and
  // 112 high, so it ends at 264, ten units above the lane.
  const float top = panelHeight / 2 - 76;
  // The rect is placed by its centre, hence half the height is taken off the upper edge.
  UiFactory::CreateRect(panel, "TipLane", kCentre, {0, top - kHeight / 2}, {width, kHeight})->GetObject()->AddComponent<TipLane>();
}

// Lays the row out around a fixed icon: the caption is right-aligned and ends at -60 + 130 = 70,
// the icon begins at 110 - 29 = 81, and the number is left-aligned, so more digits grow away from
// the icon. The returned text shows "0" until someone writes the real count, so the caller has to
// keep it.
Text* HintCount(Object* panel, float y) {
  Label(panel, "YourHints", StringMgr::Get("我的提示"), 28, {-60, y}, {260, 44}, kInk)->mAlignment = TextAlign::Right;
  Picture(panel, "HintIcon", SpriteLibrary::Shared().Find(TipIconPainter::ResourceName("tipitem")), {110, y}, {58, 58});
  Text* count = Label(panel, "TipCount", "0", 40, {180, y}, {90, 52}, kOrange);
  count->mAlignment = TextAlign::Left;
  return count;
}

// One product card. The index counts from zero and sets both the object's name (index 0 gives
// "Product_1") and the number of bulbs, while refName is the item's reference as well as the key
// of its displayed name. Count and price are created empty and handed to the IAPItemButton.
void Product(Object* panel, const std::string& refName, int index, float y) {
  auto& sprites = SpriteLibrary::Shared();
  Image* card = UiFactory::CreateImage(panel, "Product_" + std::to_string(index + 1), RewardArt::Find("Card"), kCentre,
                                       {0, y}, {500, 128}, true);
  Object* c = card->GetObject();
  c->AddComponent<Button>();
  auto* item = c->AddComponent<IAPItemButton>();
  item->m_IapRefName = refName;
  // More bulbs for bigger packs, the pile kept clear of the name.
  for (int bulb = 0; bulb <= index; ++bulb) {
    // Each further bulb moves 13 right and 6 down. The third pack has them at x -205, -192 and
    // -179; the last one ends at -179 + 39 = -140, just where the name's box begins (-30 - 110).
    Picture(c, "Hint" + std::to_string(bulb + 1), sprites.Find(TipIconPainter::ResourceName("tipitem")),
            {-205.0f + 13.0f * static_cast<float>(bulb), 6.0f - 6.0f * static_cast<float>(bulb)}, {78, 78});
  }
  Text* name = Label(c, "Name", StringMgr::Get(refName), 30, {-30, 20}, {220, 44}, kInk);
  name->mAlignment = TextAlign::Left;
  item->m_ItemCountText = Label(c, "Count", "", 30, {-30, -24}, {220, 40}, kOrange);
  item->m_ItemCountText->mAlignment = TextAlign::Left;
  Image* priceTag = UiFactory::CreateImage(c, "PriceTag", sprites.Find("Sprites/UI/Button"), kCentre, {160, 0},
                                           {150, 70}, true);
  // The tag lies on the card, which carries the Button, so presses on the tag have to pass
  // through.
  priceTag->mRaycastTarget = false;
  item->m_ItemPriceText = Label(priceTag->GetObject(), "Price", "", 28, {0, 3}, {146, 60}, Color::White());
  item->m_ItemPriceText->mWrap = false;
}

}  // namespace

// The sorting order ranks the canvases against each other, so a new full-screen canvas needs a
// value chosen with the two constants of the class in mind.
Object* ShopPrefab::CreateCanvas(Object* parent, const std::string& name, int sortingOrder) {
  Object* root = Object::Create(name, parent);
  root->AddComponent<RectTransform>();
  root->AddComponent<CanvasScaler>();
  root->AddComponent<CanvasAdapter>();
  root->AddComponent<Canvas>()->mSortingOrder = sortingOrder;
  return root;
}

// The ShopMgr is added before the panels because they register their close buttons with it. Its
// other pointers are filled step by step afterwards and are complete only when this returns.
ShopMgr* ShopPrefab::Create(Object* parent) {
  // Must come before the first RewardArt lookup below. CreateStore paints for itself too, so
  // neither function relies on the other having run.
  RewardArt::PaintAll(SpriteLibrary::Shared());
  auto& sprites = SpriteLibrary::Shared();
  Object* root = CreateCanvas(parent, "Shop", kShopSortingOrder);
  auto* shop = root->AddComponent<ShopMgr>();

  Object* appStore = Dimmed(root, "ShopCanvasAppStore");
  shop->m_ShopCanvasAppStore = appStore;
  // As tall as its three packs: no room is kept for the line below.
  Object* purchase = Panel(appStore, {580, 660}, shop);
  shop->m_TipCountText_AppStore = HintCount(purchase, 198);
  TipLaneUnderRibbon(purchase, 660, 460);
  // The cards are centred at y 70, -76 and -222. A step of 146 for cards 128 high leaves gaps of
  // 18, and the last card ends at -286, above the panel's lower edge at -330.
  for (int i = 0; i < 3; ++i) Product(purchase, kProducts[i], i, 70.0f - 146.0f * static_cast<float>(i));
  // Beneath the panel, on the dimmed screen, only while there is no store.
  Text* unavailable = Label(purchase, "StoreUnavailable", StringMgr::Get("商店不可用"), 26, {0, -366}, {520, 40},
                            Color::FromBytes(0xFF, 0xD9, 0xB0));
  // A child of the panel although it lies outside it, so it moves along when the panel slides. Its
  // box begins at -366 + 20 = -346, 16 below the panel's edge.
  shop->m_StoreUnavailable = unavailable->GetObject();

  Object* video = Dimmed(root, "ShopCanvasGP");
  shop->m_ShopCanvasGP = video;
  Object* videoPanel = Panel(video, {560, 560}, shop);
  shop->m_TipCountText_GP = HintCount(videoPanel, 148);
  TipLaneUnderRibbon(videoPanel, 560, 400);
  // Made before the bulb and the "+2", so that the rays stay behind them.
  Picture(videoPanel, "Rays", RewardArt::Find("Rays"), {0, 10}, {300, 300})->mColor = Color{1, 1, 1, 0.7f};
  Picture(videoPanel, "BigHint", sprites.Find(TipIconPainter::ResourceName("tipitem")), {-30, 10}, {150, 150});
  // Built from the constant, so the promised number follows any change of kItemsPerVideo.
  Label(videoPanel, "Plus", "+" + std::to_string(ShopMgr::kItemsPerVideo), 56, {80, -10}, {120, 70}, kOrange);
  Button* watch = UiFactory::CreateButton(videoPanel, "WatchAdButton", sprites.Find("Sprites/UI/ButtonBlue"), "",
                                          kCentre, {0, -150}, {420, 88});
  Picture(watch->GetObject(), "Video", RewardArt::Find("Video"), {-170, 2}, {52, 52});
  // The button's own text stays empty because an icon shares its width. The icon ends at -170 + 26
  // = -144 and this box begins at 26 - 165 = -139.
  Text* watchLabel = Label(watch->GetObject(), "Label", StringMgr::Get("商店看视频得道具"), 28, {26, 3}, {330, 60},
                           Color::White());
  watchLabel->mWrap = false;
  shop->m_WatchAdBtn_GP = watch;
  shop->m_NoVideo =
      Label(videoPanel, "NoVideo", StringMgr::Get("视频不可用"), 24, {0, -224}, {480, 36}, Color::FromBytes(0x8A, 0x6A, 0x50))
          ->GetObject();
  return shop;
}

// The manager and its blocker are made in either mode; the demo flag only decides whether the
// dialog and its DemoStore join them on the same canvas.
IAPManager* ShopPrefab::CreateStore(Object* globalObjs, bool demo) {
  RewardArt::PaintAll(SpriteLibrary::Shared());
  auto& sprites = SpriteLibrary::Shared();
  // Order 80 puts this canvas above the shop's 70, so the blocker also covers the shop's buttons.
  Object* root = CreateCanvas(globalObjs, "Store", kStoreSortingOrder);
  auto* manager = root->AddComponent<IAPManager>();
  // Takes every press while a purchase is under way.
  Image* blocker = UiFactory::CreateImage(root, "BlackMask", nullptr, kCentre, {}, {});
  blocker->GetRectTransform()->Stretch();
  blocker->mColor = Color{0, 0, 0, 0.35f};
  manager->m_BlackMask = blocker->GetObject();
  if (!demo) return manager;

  auto* store = root->AddComponent<DemoStore>();
  // Made after the blocker, so it lies over the mask and its buttons can still be pressed.
  Image* dialog = UiFactory::CreateImage(root, "DemoStoreDialog", sprites.Find("Sprites/UI/Panel"), kCentre, {0, 0},
                                         {520, 400}, true);
  Object* d = dialog->GetObject();
  store->m_Dialog = d;
  Picture(d, "Ribbon", RewardArt::Find("Ribbon"), {0, 190}, {440, 104});
  // StringText is given the text's key itself, whereas the Label calls pass a text already looked
  // up through StringMgr.
  StringText::Create(d, "Title", "演示商店", 36, {0, 204}, {320, 52})->mWrap = false;
  Picture(d, "Coin", RewardArt::Find("Coin"), {0, 90}, {72, 72});
  // Left blank here; the DemoStore holds the pointer through which the question is filled in.
  store->m_Question = Label(d, "Question", "", 28, {0, 0}, {460, 110}, kInk);
  // Buy sits at 110 and cancel at -110, each 190 wide, which leaves 30 between them.
  store->m_BuyBtn = UiFactory::CreateButton(d, "BuyButton", sprites.Find("Sprites/UI/Button"), "", kCentre, {110, -120},
                                            {190, 80});
  StringText::Create(store->m_BuyBtn->GetObject(), "Label", "购买", 34, {0, 3}, {190, 80})->mWrap = false;
  store->m_CancelBtn = UiFactory::CreateButton(d, "CancelButton", sprites.Find("Sprites/UI/ButtonBlue"), "", kCentre,
                                               {-110, -120}, {190, 80});
  StringText::Create(store->m_CancelBtn->GetObject(), "Label", "取消", 34, {0, 3}, {190, 80})->mWrap = false;
  return manager;
}
