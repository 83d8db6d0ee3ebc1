/*
 * Builds and runs the demo advertisement, either a strip at the bottom or a full-screen card with
 * a countdown and a close button. Create has the world run Build, OnCreated starts the clock and
 * OnUpdate counts it down. The button and the end of the time both lead to Close, which destroys
 * the object and runs one of the two stored actions. Build sets neither action, so that is left to
 * the code that receives the card.
 */
#include "rewards/ads/DemoAdCard.h"

#include <cmath>
#include <string>

#include "data/tables/StringMgr.h"
#include "data/tables/TipText.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using Engine::Color;
using Engine::UiFactory;
using Engine::Vector2;

DemoAdCard* DemoAdCard::Create(EKind kind, float seconds) {
  DemoAdCard* made = nullptr;
  // OnCreated reads the seconds and the button, which Build assigns only after AddComponent, so
  // the whole build goes through Construct.
  Engine::World::Current()->Construct([&] { made = Build(kind, seconds); });
  return made;
}

DemoAdCard* DemoAdCard::Build(EKind kind, float seconds) {
  auto& sprites = Engine::SpriteLibrary::Shared();
  Engine::Canvas* canvas = UiFactory::CreateCanvas("DemoAd", 900);
  Engine::Object* root = canvas->GetObject();
  // Kept across scene changes, so a card is not lost before its action has run.
  root->KeepAlive();
  const Vector2 centre{0.5f, 0.5f}, bottom{0.5f, 0};
  // Both stay null for a banner, which has no countdown or button; OnCreated and ShowCountDown
  // test for that.
  Engine::Text* countDown = nullptr;
  Engine::Button* close = nullptr;
  if (kind == EKind::Banner) {
    // Low enough to leave the captions of the screens' bottom buttons readable.
    Engine::Image* strip = UiFactory::CreateImage(root, "Banner", sprites.Find("Sprites/UI/PanelDark"), bottom,
                                                  {0, kBannerHeight / 2}, {640, kBannerHeight}, true);
    UiFactory::CreateImage(strip->GetObject(), "Block", sprites.Find("Sprites/Blocks/Red_0"), {0, 0.5f}, {66, 0},
                           {64, 32});
    // A line short enough to read at a size a player can read in the strip.
    Engine::Text* line = UiFactory::CreateText(strip->GetObject(), "Text", StringMgr::Get("演示横幅内容"), 20, centre,
                                               {44, 0}, {500, kBannerHeight - 4});
    line->mColor = Color::FromBytes(0xFF, 0xE9, 0xB0);
  } else {
    // Created before the card, so the card is drawn over the shade.
    Engine::Image* shade =
        UiFactory::CreateImage(root, "Shade", sprites.Find("Sprites/UI/White"), centre, {}, {640, 960});
    shade->GetRectTransform()->Stretch();
    shade->mColor = {0.05f, 0.03f, 0.08f, 0.92f};
    Engine::Image* panel =
        UiFactory::CreateImage(root, "Card", sprites.Find("Sprites/UI/Panel"), centre, {0, 20}, {540, 660}, true);
    Engine::Object* card = panel->GetObject();
    Engine::Text* title =
        UiFactory::CreateText(card, "Title", StringMgr::Get("广告标题"), 40, {0.5f, 1}, {0, -60}, {480, 60});
    title->mColor = Color::FromBytes(0x4A, 0x2E, 0x6B);
    UiFactory::CreateImage(card, "Glow", sprites.Find("Sprites/UI/Glow"), centre, {0, 90}, {300, 300});
    UiFactory::CreateImage(card, "Block", sprites.Find("Sprites/Blocks/Red_0"), centre, {0, 90}, {220, 110});
    // Places the stars at x -90, 0 and 90, with the middle one 10 units lower than its neighbours.
    for (int i = 0; i < 3; ++i) {
      UiFactory::CreateImage(card, "Star" + std::to_string(i), sprites.Find("Sprites/UI/Star"), centre,
                             {-90.0f + 90.0f * static_cast<float>(i), i == 1 ? -30.0f : -20.0f}, {70, 70});
    }
    Engine::Text* line =
        UiFactory::CreateText(card, "Text", StringMgr::Get("演示广告内容"), 26, centre, {0, -100}, {460, 110});
    line->mColor = Color::FromBytes(0x3A, 0x30, 0x48);
    // Left empty here; ShowCountDown writes the first number from OnCreated.
    countDown = UiFactory::CreateText(card, "CountDown", "", 26, {0.5f, 0}, {0, 132}, {460, 40});
    countDown->mColor = Color::FromBytes(0x7A, 0x5A, 0x9A);
    close = UiFactory::CreateButton(card, "CloseBtn", sprites.Find("Sprites/UI/ButtonBlue"), StringMgr::Get("关闭按钮"),
                                    {0.5f, 0}, {0, 70}, {240, 76});
  }
  auto* component = root->AddComponent<DemoAdCard>();
  component->mKind = kind;
  component->mSeconds = seconds;
  component->m_CountDownText = countDown;
  component->m_CloseBtn = close;
  return component;
}

void DemoAdCard::OnCreated() {
  mTimeLeft = mSeconds;
  if (m_CloseBtn) mCloseClick = m_CloseBtn->onClick.Connect([this] { Close(); });
  ShowCountDown();
}

void DemoAdCard::OnUpdate() {
  // A banner never times out. A full-screen card made with 0 seconds also returns here in every
  // frame, so it waits for its button.
  if (mClosed || mKind == EKind::Banner || mTimeLeft <= 0) return;
  mTimeLeft -= Engine::Time::DeltaTime();
  ShowCountDown();
  if (mTimeLeft <= 0) Close();
}

void DemoAdCard::ShowCountDown() {
  if (!m_CountDownText) return;
  // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1. The text is emptied at zero, so a 0
  // is never shown.
  m_CountDownText->mText = mTimeLeft > 0 ? TipText::Get("广告倒计时", static_cast<int>(std::ceil(mTimeLeft))) : "";
}

DemoAdCard* DemoAdCard::FullScreenShown() {
  for (DemoAdCard* card : Engine::Object::FindObjectsOfType<DemoAdCard>()) {
    // A closed card is skipped, so an action run by Close does not find the card it came from.
    if (card->mKind != EKind::Banner && !card->mClosed && card->GetObject()->IsShownInHierarchy()) return card;
  }
  return nullptr;
}

void DemoAdCard::Close() {
  // A click and the end of the time can both arrive here; only the first has an effect, so no
  // action runs twice.
  if (mClosed) return;
  mClosed = true;
  const bool finished = HasRunToItsEnd();
  // Moved into a local before the object is destroyed, because the stored actions are members of
  // this component.
  auto action = finished ? std::move(mOnFinished) : std::move(mOnCancelled);
  Engine::Object::Destroy(GetObject());
  // Runs last and touches no member, so the action is free to open another card.
  if (action) action();
}
