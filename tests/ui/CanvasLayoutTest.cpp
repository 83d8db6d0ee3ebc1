/*
 * Checks UI layout by building canvases in a headless game and comparing the resulting rectangles
 * with numbers worked out by hand. The first test covers how the screen shape picks the scale and
 * the canvas size; the second covers how anchor, pivot, position and size place a rectangle inside
 * its parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace Engine;

TEST(CanvasScaler, ReferenceLayoutFitsPhonesAndTabletsByTheWiderThanStandardRule) {
  struct Case {
    const char* shape;
    Vector2 screen;
    float match, scale, canvasWidth, canvasHeight;
  };
  // With match 0 the width sets the scale: 576 / 640 = 0.9, and the height becomes 1024 / 0.9 =
  // 1137.78. The 3:4 screen is wider than 2:3, so the height sets it: 1024 / 960 = 1.0667, and the
  // width becomes 768 / 1.0667 = 720.
  for (const Case& c : {Case{"9:16", {576, 1024}, 0, 0.9f, 640, 1137.7778f}, Case{"2:3", {640, 960}, 0, 1, 640, 960},
                        Case{"2:3 large", {1280, 1920}, 0, 2, 640, 960},
                        Case{"3:4", {768, 1024}, 1, 1.0666667f, 720, 960}}) {
    HeadlessGame game(1.0f / 60.0f, c.screen);
    Canvas* canvas = nullptr;
    game.BuildScene([&] { canvas = UiFactory::CreateCanvas("Canvas"); });
    EXPECT_FLOAT_EQ(canvas->GetObject()->GetComponent<CanvasScaler>()->m_MatchWidthOrHeight, c.match) << c.shape;
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), c.scale) << c.shape;
    EXPECT_NEAR(canvas->GetRect().width, c.canvasWidth, 1e-3) << c.shape;
    EXPECT_NEAR(canvas->GetRect().height, c.canvasHeight, 1e-3) << c.shape;
  }
  // Halfway between width and height blends in log space.
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleWithScreenSize({1280, 960}, {640, 960}, 0.5f), std::sqrt(2.0f));
}

TEST(RectTransform, AnchorsPivotPositionAndSizePlaceTheRectangle) {
  HeadlessGame game(1.0f / 60.0f, {640, 960});
  RectTransform *corner = nullptr, *stretched = nullptr, *child = nullptr;
  Canvas* canvas = nullptr;
  game.BuildScene([&] {
    canvas = UiFactory::CreateCanvas("Canvas");
    corner = UiFactory::CreateRect(canvas->GetObject(), "Corner", {1, 1}, {-60, -30}, {100, 40});
    stretched = UiFactory::CreateRect(canvas->GetObject(), "Stretched", {0, 0}, {}, {});
    stretched->Stretch(20);
    child = UiFactory::CreateRect(stretched->GetObject(), "Child", {0, 0}, {0, 0}, {50, 50});
    child->mPivot = {0, 0};
  });
  // The anchor (640, 960) plus (-60, -30) puts the centre at (580, 930); half of 100 × 40 less
  // gives the corner (530, 910).
  EXPECT_EQ(corner->GetCanvasRect(), (Rect{530, 910, 100, 40}));
  EXPECT_EQ(stretched->GetCanvasRect(), (Rect{20, 20, 600, 920}));
  EXPECT_EQ(child->GetCanvasRect(), (Rect{20, 20, 50, 50}));
  stretched->SetOffsetMin({40, 20});
  stretched->SetOffsetMax({-20, -60});
  // The offsets count from the parent's corners: left 40, bottom 20, right 640 - 20 = 620, top 960
  // - 60 = 900, hence 580 × 880.
  EXPECT_EQ(stretched->GetCanvasRect(), (Rect{40, 20, 580, 880}));
  // To the screen (y down) for drawing.
  EXPECT_EQ(canvas->ToScreen(corner->GetCanvasRect()), (Rect{530, 10, 100, 40}));
}
