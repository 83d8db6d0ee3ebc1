/*
 * Tests SpriteButton by pressing and releasing at world points and watching the sprite's colour
 * and the messages that reach a handler. A click needs press and release on the button, an enabled
 * button, and a hotControlState equal to the shared curHotControlState. The pressed look depends
 * on less: it also appears on a button outside the current layer. Since curHotControlState is
 * static, it outlives each scene and has to be put back.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "services/scene/controls/SpriteButton.h"
#include "tests/scene/SceneKitFixture.h"

using namespace Engine;

namespace {

class Handler : public Component {
 public:
  std::vector<std::string> received;

 protected:
  bool OnMessage(std::string_view message, const std::any& param) override {
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected parameter is recorded as "?".
    const auto* text = std::any_cast<std::string>(&param);
    received.push_back(std::string(message) + ":" + (text ? *text : "?"));
    return true;
  }
};

class SpriteButtonTest : public SceneKitFixture {
 protected:
  void Make(int hotState, bool disabled = false) {
    // Static state may be left over from an earlier case, so it is reset before the button exists.
    SpriteButton::curHotControlState = 0;
    Build([&] {
      Object* handlerObject = Object::Create("Handler");
      handler = handlerObject->AddComponent<Handler>();
      Object* object = Object::Create("Button");
      renderer = AddSprite(object);
      renderer->mColor = {0.9f, 0.8f, 0.7f, 1};
      button = object->AddComponent<SpriteButton>();
      button->handlerObj = handlerObject;
      button->onClickedMsg = "OnPlay";
      // The std::string has to be spelled out: a bare literal would be held as const char* and the
      // handler would record "?".
      button->msgParam = std::string("now");
      button->hotControlState = hotState;
      button->isDisabled = disabled;
    });
    game.RunFrames(2);
  }
  // The default point is the world origin, where the button sits.
  void Press(Vector3 at = {}) { game.Press(ScreenOf(at)); }
  void Release(Vector3 at = {}) { game.Release(ScreenOf(at)); }
  Handler* handler = nullptr;
  SpriteRenderer* renderer = nullptr;
  SpriteButton* button = nullptr;
};

void ExpectColor(Color actual, Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5) << what;
}

}  // namespace

TEST_F(SpriteButtonTest, PressDarkensReleaseRestoresAndAClickSendsTheMessage) {
  Make(0);
  Press();
  EXPECT_TRUE(button->bIsDown);
  // 0.9 - 0.15 = 0.75, and likewise 0.65 and 0.55.
  ExpectColor(renderer->mColor, {0.75f, 0.65f, 0.55f, 1}, "each channel 0.15 darker, alpha kept");
  Release();
  ExpectColor(renderer->mColor, {0.9f, 0.8f, 0.7f, 1}, "restored");
  EXPECT_EQ(handler->received, std::vector<std::string>{"OnPlay:now"});

  Press();
  Release({4, 4, 0});
  EXPECT_EQ(handler->received.size(), 1u) << "released outside: no click";
  ExpectColor(renderer->mColor, {0.9f, 0.8f, 0.7f, 1}, "restored outside too");
}

TEST_F(SpriteButtonTest, AButtonOffTheHotLayerChangesItsLookButSendsNothing) {
  // The button belongs to layer 1 while layer 0 is current.
  Make(1);
  Press();
  ExpectColor(renderer->mColor, {0.75f, 0.65f, 0.55f, 1}, "pressed look");
  Release();
  EXPECT_TRUE(handler->received.empty());
  SpriteButton::curHotControlState = 1;
  Press();
  Release();
  EXPECT_EQ(handler->received.size(), 1u) << "the dialog's layer became current";
  SpriteButton::curHotControlState = 0;
}

TEST_F(SpriteButtonTest, DisabledButtonsAreGreyAndIgnorePresses) {
  Make(0, true);
  ExpectColor(renderer->mColor, {0.5f, 0.5f, 0.5f, 1}, "grey from the start");
  Press();
  EXPECT_FALSE(button->bIsDown);
  Release();
  EXPECT_TRUE(handler->received.empty());
  // The colour from before the grey is remembered even though the button was disabled from its
  // first frame.
  button->SetDisabled(false);
  ExpectColor(renderer->mColor, {0.9f, 0.8f, 0.7f, 1}, "enabled: the remembered colour");
  // Disabling at run time gives 0.4 grey, not the 0.5 of a button that starts disabled.
  button->SetDisabled(true);
  ExpectColor(renderer->mColor, {0.4f, 0.4f, 0.4f, 1}, "disabled later: darker grey");
}

TEST_F(SpriteButtonTest, AButtonWithoutASpriteSaysSo) {
  LogCapture log;
  // The object has no SpriteRenderer, and the log is opened first so that a message from the
  // building itself is caught too.
  Build([] { Object::Create("Bare")->AddComponent<SpriteButton>(); });
  game.RunFrames(1);
  EXPECT_TRUE(log.Contains("SpriteButton should be with a SpriteRenderer Component"));
}
