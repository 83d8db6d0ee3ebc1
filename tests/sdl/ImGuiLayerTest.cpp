/*
 * Runs a real ImGui panel inside a headless game to check that the layer draws it, feeds it
 * pointer and key input, and reports when it wants that input for itself. Panel issues its widgets
 * anew in each update and keeps clicks and text in its fields, where the tests read them. Input
 * given to the backend takes effect as frames run, so each step is followed by at least one frame.
 */
#include <imgui.h>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlPlatform.h"

using namespace Engine;

namespace {

// One panel at a fixed place: a button and a text field that keeps the focus.
class Panel : public Component {
 public:
  int clicks = 0;
  std::string text;
  std::string entered;

 protected:
  void OnUpdate() override {
    ImGui::SetNextWindowPos(ImVec2(20, 20));
    ImGui::SetNextWindowSize(ImVec2(200, 120));
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration);
    if (ImGui::Button("Press", ImVec2(180, 40))) ++clicks;
    // Focuses the text field that follows. The check for an active item keeps a button that is
    // being pressed from losing its hold to the field.
    if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
    // The zeroed buffer keeps a terminator after at most 63 copied characters; longer text would
    // be cut.
    char buffer[64] = {};
    text.copy(buffer, sizeof(buffer) - 1);
    if (ImGui::InputText("##field", buffer, sizeof(buffer), ImGuiInputTextFlags_EnterReturnsTrue)) entered = buffer;
    text = buffer;
    ImGui::End();
  }
};

class ImGuiLayerTest : public ::testing::Test {
 protected:
  ImGuiLayerTest() {
    game.BuildScene([this] {
      Object* eye = Object::Create("Main Camera");
      eye->SetLocalPosition({0, 0, -10});
      eye->AddComponent<Camera>()->mBackgroundColor = Color::FromBytes(200, 100, 50);
      panel = Object::Create("Panel")->AddComponent<Panel>();
    });
  }

  SdlPlatform platform;
  // Declared before the renderer and the layer, which both take its backend in their initialisers.
  HeadlessGame game{1.0f / 60.0f, {320, 480}};
  OffscreenRenderer renderer{game.Backend()};
  ImGuiLayer layer{game.Backend()};
  Panel* panel = nullptr;
};

}  // namespace

TEST_F(ImGuiLayerTest, PanelsAreDrawnOverTheSceneInTheOffscreenFrame) {
  game.RunFrames(3);
  EXPECT_EQ(layer.RenderedFrames(), 3);
  const RgbImage image = renderer.CaptureFrame();
  ASSERT_EQ(image.width, 320);
  // Image rows count from the top. The panel covers x 20 to 220 and y 20 to 140, so this point is
  // scene and (22, 22) is panel.
  EXPECT_EQ(image.At(300, 400), (Color32{200, 100, 50, 255})) << "the scene around the panel";
  EXPECT_NE(image.At(22, 22), (Color32{200, 100, 50, 255})) << "the panel";
  EXPECT_NE(image.At(110, 50), image.At(22, 22)) << "the button on the panel";
}

TEST_F(ImGuiLayerTest, TheScriptedPointerPressesButtonsAndTheLayerClaimsIt) {
  // ImGui finds the hovered window from earlier layout, so the panel has to be drawn before the
  // pointer arrives.
  game.RunFrames(2);
  // Screen points count from the bottom-left corner; the button is near the top.
  const Vector2 onButton{110, 480 - 50};
  game.Backend().PointerMove(onButton);
  game.RunFrames(1);
  EXPECT_TRUE(layer.WantsPointer());
  game.Backend().PointerDown(onButton);
  // Press and release get separate frames, because an ImGui button counts a click on release after
  // a press it has seen.
  game.RunFrames(1);
  game.Backend().PointerUp(onButton);
  game.RunFrames(2);
  EXPECT_EQ(panel->clicks, 1);
  // From the top this is y = 480 - 20 = 460, far below the panel.
  game.Backend().PointerMove({300, 20});
  game.RunFrames(2);
  EXPECT_FALSE(layer.WantsPointer());
}

TEST_F(ImGuiLayerTest, QueuedTextTypesIntoTheFocusedFieldAndReturnConfirms) {
  game.RunFrames(2);
  layer.QueueText("b 12 20");
  game.RunFrames(2);
  EXPECT_EQ(panel->text, "b 12 20");
  // The field holds the focus, so the layer claims the keys that follow.
  EXPECT_TRUE(layer.WantsKeyboard());
  game.Backend().KeyDown("Backspace");
  game.RunFrames(1);
  game.Backend().KeyUp("Backspace");
  game.RunFrames(1);
  EXPECT_EQ(panel->text, "b 12 2");
  game.Backend().KeyDown("Return");
  game.RunFrames(1);
  game.Backend().KeyUp("Return");
  game.RunFrames(1);
  EXPECT_EQ(panel->entered, "b 12 2");
}
