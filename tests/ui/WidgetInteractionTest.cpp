/*
 * Checks buttons, sliders, toggles and scroll views by feeding pointer input to a headless game.
 * The fixture lays the widgets out at fixed places, connects counters to their signals and runs
 * one frame, so the tests can aim at plain screen coordinates. Input passes through the event
 * system to the widget under the pointer, and the tests then compare the widget's state and the
 * counters.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

using namespace Engine;

namespace {

// A 2:3 screen, so canvas units are screen pixels (y up).
class WidgetTest : public ::testing::Test {
 protected:
  HeadlessGame game{1.0f / 60.0f, {640, 960}};
  Button* button = nullptr;
  Slider* slider = nullptr;
  Toggle* toggle = nullptr;
  ScrollRect* scroll = nullptr;
  Button* listButton = nullptr;
  // The counters are not reset within a test, so later checks expect running totals.
  int clicks = 0, presses = 0, releases = 0, listClicks = 0, scrollNotes = 0;
  std::vector<Subscription> subs;

  void SetUp() override {
    game.BuildScene([this] {
      UiFactory::CreateEventSystem();
      Object* root = UiFactory::CreateCanvas("Canvas")->GetObject();
      button = UiFactory::CreateButton(root, "Button", nullptr, "", {0, 0}, {100, 100}, {100, 60});      // 50..150 × 70..130
      slider = UiFactory::CreateSlider(root, "Slider", {0, 0}, {400, 100}, {200, 40});                  // 300..500
      toggle = UiFactory::CreateToggle(root, "Toggle", {0, 0}, {100, 300});                             // 48..152 × 272..328
      scroll = UiFactory::CreateScrollView(root, "Scroll", {0, 0}, {320, 600}, {400, 100}, {1000, 100}, false);  // 120..520
      // Anchored to the content's left edge, its centre is at 120 + 60 = 180 on the screen while
      // the list is unscrolled, so it spans 130..230.
      listButton = UiFactory::CreateButton(scroll->mContent->GetObject(), "Item", nullptr, "", {0, 0.5f}, {60, 0}, {100, 80});
    });
    subs.push_back(button->onClick.Connect([this] { ++clicks; }));
    subs.push_back(button->onPress.Connect([this] { ++presses; }));
    subs.push_back(button->onRelease.Connect([this] { ++releases; }));
    subs.push_back(listButton->onClick.Connect([this] { ++listClicks; }));
    subs.push_back(scroll->onValueChanged.Connect([this](Vector2) { ++scrollNotes; }));
    game.RunFrames(1);
  }
};

}  // namespace

TEST_F(WidgetTest, ButtonsClickOnReleaseOverThemAndNotWhenDisabledOrLeft) {
  game.Press({100, 100});
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 0);
  game.Release({100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(releases, 1);

  // Pressed, then released outside: no click.
  game.Press({100, 100});
  // The release is still reported to the button that took the press, even though the pointer has
  // left it; just the click is dropped.
  game.Release({100, 200});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(releases, 2);

  button->SetInteractable(false);
  game.Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  // Still 2 from the two presses above: a disabled button reports neither press nor click.
  EXPECT_EQ(presses, 2);
  EXPECT_FLOAT_EQ(button->mTargetGraphic->mColor.a, button->mDisabledColor.a);
}

TEST_F(WidgetTest, SlidersFollowThePressAndTheDragWithinZeroToOne) {
  std::vector<float> values;
  subs.push_back(slider->onValueChanged.Connect([&](float v) { values.push_back(v); }));
  game.Tap({350, 100});
  // The slider spans 300..500, so a tap at 350 gives (350 - 300) / 200 = 0.25.
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
  // The end point would give (700 - 300) / 200 = 2, so the value has to be held at 1 although the
  // pointer is far outside the slider.
  game.Drag({350, 100}, {700, 100}, 4);
  EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
  EXPECT_EQ(values.front(), 0.25f);
  EXPECT_EQ(values.back(), 1.0f);
  // The fill follows the value through its right anchor, so a full slider has the anchor at 1.
  EXPECT_FLOAT_EQ(slider->mFillRect->mAnchorMax.x, 1.0f);
}

TEST_F(WidgetTest, TogglesSwitchOnEachClickAndShowTheirMark) {
  game.Tap({100, 300});
  EXPECT_TRUE(toggle->IsOn());
  // The mark is shown and hidden by enabling its graphic, which has to stay in step with the
  // toggle's state.
  EXPECT_TRUE(toggle->mGraphic->IsEnabled());
  game.Tap({100, 300});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(toggle->mGraphic->IsEnabled());
}

TEST_F(WidgetTest, ScrollViewsDragWithinTheirEndsNotifyAndCancelTheButtonBeneath) {
  EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().x, 0);
  // Drag the list left by 300 of its 600 hidden units, starting on the
  // button inside it: the list moves, the button does not click.
  game.Drag({180, 600}, {-120, 600}, 6);
  EXPECT_EQ(listClicks, 0);
  EXPECT_GT(scrollNotes, 0);
  const float afterDrag = scroll->GetNormalizedPosition().x;
  // 300 of the 600 hidden units is 0.5; the 0.02 is slack for a drag that falls slightly short.
  EXPECT_GE(afterDrag, 0.5f - 0.02f);
  game.RunFrames(120);  // it glides on, then stops
  const float settled = scroll->GetNormalizedPosition().x;
  EXPECT_GE(settled, afterDrag);
  EXPECT_LE(settled, 1.0f);
  // A pull of 2200 units is far more than the 600 hidden ones, so the list has to stop exactly at
  // its end.
  game.Drag({200, 600}, {-2000, 600}, 4);
  EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().x, 1.0f);
  // Going back to the start also puts the list's button under x = 180 again for the tap below.
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().x, 0);
  // A tap without moving still clicks the list's button.
  game.Tap({180, 600});
  EXPECT_EQ(listClicks, 1);
}

TEST_F(WidgetTest, PointerOverUiIsTrueOnlyOverGraphicsThatTakeHits) {
  game.Backend().PointerMove({100, 100});
  // The pointer's new place takes effect when a frame is run, so each move is followed by one
  // before the check.
  game.RunFrames(1);
  EXPECT_TRUE(EventSystem::IsPointerOverUi());
  game.Backend().PointerMove({600, 900});
  game.RunFrames(1);
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  // Outside the scroll view's mask its content takes no hits.
  game.Backend().PointerMove({560, 600});
  game.RunFrames(1);
  // The content is 1000 wide and reaches past x = 560, but the view ends at 520, so the mask has
  // to keep the hit out.
  EXPECT_EQ(EventSystem::RaycastTop({560, 600}), nullptr);
}
