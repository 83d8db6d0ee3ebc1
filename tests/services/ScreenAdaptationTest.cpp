/*
 * Checks how layout helpers react to the shape of the screen. Each test starts a headless game
 * with a chosen screen size, and the static helpers and components read that size without being
 * handed it. CanvasAdapter picks the side a canvas matches, UIAjustForScreen applies offsets and
 * scale according to an effect from 0 to 1, and UIAdapter scales an object by the ratio change or
 * until it covers the view.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "services/helpers/CanvasAdapter.h"
#include "services/helpers/UIAdapter.h"
#include "services/helpers/UIAjustForScreen.h"

using namespace Engine;
using Ratio = UIAjustForScreen::ECommonScreenRatio;

namespace {

// Width over height: 0.5625, 0.6667, 0.625, 0.75 and 1.3333 in this order.
constexpr Vector2 kPhone916{576, 1024};
constexpr Vector2 kReference23{640, 960};
constexpr Vector2 kScreen1016{600, 960};
constexpr Vector2 kTablet34{768, 1024};
constexpr Vector2 kLandscape43{1024, 768};

// The result is built directly in the caller's variable, so the game is neither copied nor moved.
HeadlessGame Game(Vector2 screen) { return HeadlessGame(1.0f / 60.0f, screen); }

}  // namespace

TEST(ScreenAdaptationTest, RatioChangeIsMeasuredAgainstTheDesignedShape) {
  // The change is the screen's ratio over the reference: 0.5625 / 0.6667 = 0.84375 on the phone.
  // Landscape uses the inverted reference, 1.3333 / 1.5 = 0.8889, and still counts as wider, so
  // "wider" does not mean a change above 1.
  const struct {
    Vector2 screen;
    float reference, change;
    bool wider;
  } cases[] = {{kPhone916, 0.6666667f, 0.84375f, false},
               {kReference23, 0.6666667f, 1.0f, false},
               {kTablet34, 0.6666667f, 1.125f, true},
               {kLandscape43, 1.5f, 0.8888889f, true}};
  for (const auto& c : cases) {
    HeadlessGame game = Game(c.screen);
    EXPECT_FLOAT_EQ(UIAdapter::AccrodingScreenRatio(), c.reference) << c.screen.x;
    EXPECT_FLOAT_EQ(UIAdapter::ScreenRatioChangedValue(), c.change) << c.screen.x;
    EXPECT_EQ(CanvasAdapter::IsWiderThanStandard(), c.wider) << c.screen.x;
  }
}

TEST(ScreenAdaptationTest, CanvasAdapterMatchesHeightOnWiderScreensElseWidth) {
  for (auto [screen, match] : {std::pair{kPhone916, 0.0f}, std::pair{kReference23, 0.0f}, std::pair{kTablet34, 1.0f}}) {
    HeadlessGame game = Game(screen);
    CanvasScaler* scaler = nullptr;
    game.BuildScene([&] {
      Object* canvas = Object::Create("Canvas");
      scaler = canvas->AddComponent<CanvasScaler>();
      // Starts between the two possible results, so that both 0 and 1 prove the adapter wrote the
      // value. A screen of exactly 2:3 counts as not wider.
      scaler->m_MatchWidthOrHeight = 0.5f;
      canvas->AddComponent<CanvasAdapter>();
    });
    game.RunFrames(1);
    EXPECT_EQ(scaler->m_MatchWidthOrHeight, match) << screen.x;
  }
}

TEST(ScreenAdaptationTest, AdjustmentTakesEffectBetweenItsTwoShapes) {
  const struct {
    const char* shape;
    Vector2 screen;
    float effect;
  } cases[] = {{"3:4 tablet", kTablet34, 1},
               {"9:16 phone", kPhone916, 0},
               {"10:16, beyond 2:3 on the other side", kScreen1016, 0},
               {"2:3 itself", kReference23, 0},
               {"0.7, two fifths of the way", {700, 1000}, 0.4f}};
  for (const auto& c : cases) {
    HeadlessGame game = Game(c.screen);
    UIAjustForScreen* adjust = nullptr;
    game.BuildScene([&] { adjust = Object::Create("Banner")->AddComponent<UIAjustForScreen>(); });
    // The effect divides by a span of about 0.083, which magnifies float rounding, hence the
    // tolerance.
    EXPECT_NEAR(adjust->GetEffect(), c.effect, 1e-5) << c.shape;
  }
  HeadlessGame game = Game(kTablet34);
  UIAjustForScreen* same = nullptr;
  game.BuildScene([&] {
    same = Object::Create("Same")->AddComponent<UIAjustForScreen>();
    // Equal ratios leave a span of zero to divide by; the effect must then be 0 rather than
    // infinite or not a number.
    same->m_StartFromRatio = same->m_AtRatio = Ratio::R_9X16;
  });
  EXPECT_EQ(same->GetEffect(), 0);
}

TEST(ScreenAdaptationTest, RatiosAreInvertedOnLandscapeScreensAndUnknownOnesCountAsOne) {
  HeadlessGame portrait = Game(kPhone916);
  EXPECT_FLOAT_EQ(UIAjustForScreen::GetRatioValue(Ratio::R_3X4), 0.75f);
  EXPECT_FLOAT_EQ(UIAjustForScreen::GetRatioValue(Ratio::R_Mi8), 0.48042706f);
  EXPECT_FLOAT_EQ(UIAjustForScreen::GetRatioValue(Ratio::R_IphoneX), 0.46182266f);
  {
    HeadlessGame landscape = Game(kLandscape43);
    EXPECT_FLOAT_EQ(UIAjustForScreen::GetRatioValue(Ratio::R_3X4), 1 / 0.75f);
    EXPECT_FLOAT_EQ(UIAjustForScreen::GetRatioValue(Ratio::R_9X16), 1 / 0.5625f);
  }
  LogCapture log;
  // 1 is its own inverse, so this answer is the same for both orientations.
  EXPECT_EQ(UIAjustForScreen::GetRatioValue(static_cast<Ratio>(6)), 1.0f);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"No value returned for ratio:6"});
}

TEST(ScreenAdaptationTest, FullEffectMovesScalesAndInsetsStretchedEdges) {
  HeadlessGame game = Game(kTablet34);
  RectTransform *bar = nullptr, *column = nullptr;
  Object* world = nullptr;
  game.BuildScene([&] {
    Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
    bar = UiFactory::CreateRect(canvas, "Bar", {0.5f, 1}, {0, -50}, {600, 100});
    // Anchors at both sides with a size delta of 0 make the bar as wide as its parent; its height
    // stays fixed at 100.
    bar->mAnchorMin.x = 0;
    bar->mAnchorMax.x = 1;
    bar->mSizeDelta.x = 0;
    auto* a = bar->GetObject()->AddComponent<UIAjustForScreen>();
    a->m_LocalPosDelta = {10, -20, 5};
    a->m_LeftDelta = 30;
    a->m_RightDelta = 40;
    a->m_TopDelta = 99;  // not stretched vertically: ignored
    a->m_ScaleValue = 1.5f;
    column = UiFactory::CreateRect(canvas, "Column", {0, 0}, {}, {});
    column->Stretch();
    auto* b = column->GetObject()->AddComponent<UIAjustForScreen>();
    b->m_TopDelta = 15;
    b->m_BottomDelta = 25;
    world = Object::Create("WorldThing");
    world->SetLocalPosition({1, 2, 3});
    auto* c = world->AddComponent<UIAjustForScreen>();
    c->m_LocalPosDelta = {0.5f, -1, 2};
    c->m_ScaleValue = 0.5f;
  });
  game.RunFrames(1);
  // The bar begins with its side offsets at 0, its top at 0 and its bottom at -100. The move by
  // (10, -20) shifts both corners, then the left inset adds 30 and the right one takes off 40. The
  // scale leaves the offsets alone.
  EXPECT_EQ(bar->GetOffsetMin(), (Vector2{10 + 30, -20 - 100}));
  EXPECT_EQ(bar->GetOffsetMax(), (Vector2{10 - 40, -20}));
  EXPECT_EQ(bar->GetObject()->GetLocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  // Insets push inwards: the bottom edge goes up by 25 and the top edge down by 15.
  EXPECT_EQ(column->GetOffsetMin(), (Vector2{0, 25}));
  EXPECT_EQ(column->GetOffsetMax(), (Vector2{0, -15}));
  EXPECT_EQ(world->GetLocalPosition(), (Vector3{1.5f, 1, 5}));
  EXPECT_EQ(world->GetLocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST(ScreenAdaptationTest, SimpleAdapterScalesOnceByTheClampedRatioChange) {
  const struct {
    Vector2 screen;
    // The last two cases hit a limit: 1.125 is cut to 1, and 0.84375 is raised to 0.9.
    float min, max, factor;
  } cases[] = {{kPhone916, 0.1f, 2, 0.84375f}, {kTablet34, 0.1f, 2, 1.125f}, {kTablet34, 0.1f, 1, 1}, {kPhone916, 0.9f, 2, 0.9f}};
  for (const auto& c : cases) {
    HeadlessGame game = Game(c.screen);
    Object* logo = nullptr;
    game.BuildScene([&] {
      logo = Object::Create("Logo");
      logo->SetLocalScale({2, 3, 4});
      auto* adapter = logo->AddComponent<UIAdapter>();
      adapter->m_ClampMinValue = c.min;
      adapter->m_ClampMaxValue = c.max;
    });
    game.RunFrames(2);
    EXPECT_FLOAT_EQ(logo->GetLocalScale().x, 2 * c.factor);
    EXPECT_FLOAT_EQ(logo->GetLocalScale().y, 3 * c.factor);
    // Depth is left as it was; just x and y take the factor.
    EXPECT_EQ(logo->GetLocalScale().z, 4);
    // Hiding and showing must not apply the factor again, which on the phone would shrink x from 2
    // * 0.84375 to 2 * 0.84375 * 0.84375.
    logo->Hide();
    logo->Show();
    EXPECT_FLOAT_EQ(logo->GetLocalScale().x, 2 * c.factor) << "adapted once";
  }
}

TEST(ScreenAdaptationTest, FullScreenSpriteGrowsUntilItCoversTheScreen) {
  HeadlessGame game = Game(kPhone916);
  Object* background = nullptr;
  game.BuildScene([&] {
    Object* camera = Object::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->mOrthographicSize = 5;
    background = Object::Create("Background");
    auto* renderer = background->AddComponent<SpriteRenderer>();
    // 4 × 8 units on a view of 5.625 × 10: too narrow and too short.
    renderer->mSprite = Sprite::Create(std::make_shared<Texture>(400, 800));
    // The type is set after the component is added and no frame is run afterwards, so the scaling
    // has to see this value and be finished when BuildScene returns.
    background->AddComponent<UIAdapter>()->m_Type = UIAdapter::EObjType::FullScreenSprite;
  });
  // x: inset 0.8125 of 2 units each side → 1.40625; y: 1 of 4 → 1.25.
  EXPECT_FLOAT_EQ(background->GetLocalScale().x, 1.40625f);
  // Both axes take the larger factor to keep the picture's proportions: the width becomes 4 *
  // 1.40625 = 5.625, an exact fit, and the height 11.25, more than the 10 needed.
  EXPECT_FLOAT_EQ(background->GetLocalScale().y, 1.40625f);
  EXPECT_EQ(background->GetLocalScale().z, 1);
}
