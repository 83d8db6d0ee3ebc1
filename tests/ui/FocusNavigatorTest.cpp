/*
 * Checks keyboard focus by pressing keys in a headless game and reading back which button has the
 * focus and which were clicked. The fixture builds the scene and runs one frame before each test.
 * Key presses then move the focus that FocusNavigator holds, and Return or Space clicks the
 * focused button, which adds its name to a shared string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiFactory.h"

using namespace Engine;

namespace {

// Four buttons in a cross and a slider under them, on a 2:3 screen whose
// canvas units are screen pixels (y up).
class FocusNavigatorTest : public ::testing::Test {
 protected:
  HeadlessGame game{1.0f / 60.0f, {640, 960}};
  FocusNavigator* focus = nullptr;
  Object* root = nullptr;
  // Names are appended, each with a space after it, so the string shows the order and number of
  // clicks since the test began.
  std::string clicked;
  std::vector<Subscription> subs;

  void SetUp() override {
    game.BuildScene([this] {
      UiFactory::CreateEventSystem();
      root = UiFactory::CreateCanvas("Canvas")->GetObject();
      AddButton("Left", {100, 480});
      AddButton("Middle", {320, 480});
      AddButton("Right", {540, 480});
      AddButton("Top", {320, 800});
      UiFactory::CreateSlider(root, "Slider", {0, 0}, {320, 200}, {300, 40});
      focus = Object::Create("Focus")->AddComponent<FocusNavigator>();
    });
    game.RunFrames(1);
  }
  // The position is the button's place from the canvas's lower left corner, so the cross can be
  // read straight from the coordinates.
  void AddButton(const std::string& name, Vector2 at) {
    Button* button = UiFactory::CreateButton(root, name, nullptr, "", {0, 0}, at, {120, 80});
    subs.push_back(button->onClick.Connect([this, name] { clicked += name + " "; }));
  }
  void Key(const std::string& key) { game.PressKey(key); }
  std::string Focused() const { return focus->Focused() ? focus->Focused()->GetObject()->GetName() : "none"; }
};

}  // namespace

TEST_F(FocusNavigatorTest, ArrowsMoveToTheNearestButtonThatWayAndReturnPressesIt) {
  // The steps share one game, so each starts from the focus and clicks left by the one before;
  // reordering them changes what is expected.
  const struct {
    const char* key;
    const char* focused;
    const char* clicked;
  } steps[] = {
      {"Right", "Middle", ""},  // the first key shows the ring, in the middle, and does nothing else
      {"Right", "Right", ""},
      {"Up", "Top", ""},
      {"Up", "Top", ""},         // nothing further up
      {"Down", "Middle", ""},
      {"Down", "Middle", ""},    // the slider below takes no focus: a tap would set it
      {"Left", "Left", ""},
      {"Return", "Left", "Left "},
      {"Space", "Left", "Left Left "},
  };
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_EQ(Focused(), step.focused) << step.key;
    EXPECT_EQ(clicked, step.clicked) << step.key;
  }
}

TEST_F(FocusNavigatorTest, ADialogOverTheScreenKeepsTheFocusToItsOwnButtons) {
  Key("Down");
  ASSERT_EQ(Focused(), "Middle");
  EXPECT_TRUE(focus->IsOverlayVisible());
  game.GetWorld().Construct([this] {
    // The blocker is centred on the screen and as large as it, so it covers the four old buttons.
    // Ok is added after it and therefore lies on top.
    UiFactory::CreateImage(root, "Blocker", nullptr, {0, 0}, {320, 480}, {640, 960});
    AddButton("Ok", {320, 300});
  });
  // The new objects need a frame before the navigator's state reflects them.
  game.RunFrames(1);
  EXPECT_FALSE(focus->IsOverlayVisible()) << "the ring does not show through the dialog";
  // Ok is lower than Middle (300 against 480), yet Up lands on it: with the ring hidden, the key
  // places the focus afresh instead of moving it from Middle.
  Key("Up");
  EXPECT_EQ(Focused(), "Ok");
  Key("Left");
  EXPECT_EQ(Focused(), "Ok") << "the buttons under the dialog cannot be reached";
  Key("Return");
  EXPECT_EQ(clicked, "Ok ");
}
