/*
 * Covers small scene components that each react to one thing: being shown or hidden, the platform,
 * the first frame, or the passing of frames. Each case builds a scene, sets the component's public
 * fields inside the builder, runs a frame so that it takes effect, and then reads the state of the
 * objects it acts on. The blink and spinner case counts its frames exactly, because its
 * expectations depend on how many 1/60 s steps have gone by.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/scene/controls/AutoLanguageText.h"
#include "services/scene/controls/CloseBtn.h"
#include "services/scene/controls/TransThisButton.h"
#include "services/scene/motion/BlinkUIText.h"
#include "services/scene/motion/rotat.h"
#include "services/scene/objects/ControlObjectActive.h"
#include "services/scene/objects/EnableForPlatform.h"
#include "tests/scene/SceneKitFixture.h"
#include "tests/support/ElementPoint.h"

using namespace Engine;

namespace {

class SmallComponentsTest : public SceneKitFixture {};

}  // namespace

TEST_F(SmallComponentsTest, ObjectsFollowTheirControllerAndACloseButtonHidesItsPanel) {
  Object* controller = nullptr;
  Object* panel = nullptr;
  Button* close = nullptr;
  Build([&] {
    Object* first = Object::Create("First");
    Object* second = Object::Create("Second");
    // Hidden beforehand, so that finding it shown after the first frame proves the controller did
    // it.
    second->Hide();
    controller = Object::Create("Controller");
    // The third reference is empty on purpose: the controller has to pass over it each time it
    // shows or hides its list.
    controller->AddComponent<ControlObjectActive>()->objects = {first->GetRef(), second->GetRef(), {}};

    // The tap at the end goes through the UI, hence the event system and the canvas above the
    // button.
    UiFactory::CreateEventSystem();
    Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
    panel = UiFactory::CreateRect(canvas, "Panel", {0.5f, 0.5f}, {}, {400, 400})->GetObject();
    close = UiFactory::CreateButton(panel, "Close", SpriteLibrary::Shared().Find("Sprites/UI/Button"), "", {0.5f, 0.5f},
                                    {}, {200, 80});
    close->GetObject()->AddComponent<CloseBtn>()->m_PanelToClose = panel;
  });
  game.RunFrames(1);
  EXPECT_TRUE(Object::Find("First")->IsShownSelf());
  EXPECT_TRUE(Object::Find("Second")->IsShownSelf()) << "shown with its controller";
  // No frame runs between hiding the controller and the checks, so the objects must follow within
  // the call itself.
  controller->Hide();
  EXPECT_FALSE(Object::Find("First")->IsShownSelf());
  EXPECT_FALSE(Object::Find("Second")->IsShownSelf());
  controller->Show();
  EXPECT_TRUE(Object::Find("Second")->IsShownSelf());
  // One of them gone: the controller skips it, here and when the scene goes.
  Object::Destroy(Object::Find("First"));
  // A frame passes first, so the destroyed object is gone by the time the controller goes through
  // its list again.
  game.RunFrames(1);
  controller->Hide();
  EXPECT_FALSE(Object::Find("Second")->IsShownSelf());
  controller->Show();

  game.Tap(ElementPoint(close->GetObject()));
  EXPECT_FALSE(panel->IsShownSelf());
}

TEST_F(SmallComponentsTest, APlatformListKeepsItsObjectOnlyWhereItNamesThisPlatform) {
  ASSERT_EQ(EnableForPlatform::CurrentPlatform(), "Linux");
  struct Case {
    std::vector<std::string> platforms;
    bool kept;
  };
  // One matching name in the list is enough. An empty list matches no platform, so it hides the
  // object instead of allowing it everywhere.
  const Case cases[] = {{{"Linux"}, true}, {{"Windows", "Linux"}, true}, {{"Windows", "macOS"}, false}, {{}, false}};
  for (const Case& c : cases) {
    Object* object = nullptr;
    Build([&] {
      object = Object::Create("Gated");
      object->AddComponent<EnableForPlatform>()->mEnablePlatforms = c.platforms;
    });
    game.RunFrames(1);
    EXPECT_EQ(object->IsShownSelf(), c.kept) << c.platforms.size();
    // Showing the object by hand does not get round the list: where the platform is not named it
    // is hidden again before Show returns.
    object->Show();
    EXPECT_EQ(object->IsShownSelf(), c.kept) << "shown again: " << c.platforms.size();
  }
}

TEST_F(SmallComponentsTest, FixedLabelsShowTheEnglishWordingAndTransparentPixelsTakeNoClicks) {
  Text* label = nullptr;
  Image* image = nullptr;
  Build([&] {
    Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
    label = UiFactory::CreateText(canvas, "Label", "placeholder", 30, {0.5f, 0.5f}, {}, {300, 60});
    auto* words = label->GetObject()->AddComponent<AutoLanguageText>();
    // Both wordings are filled in, so the check tells which one was picked as well as that the
    // placeholder was replaced.
    words->textCN = "开始";
    words->textEN = "Start";
    image = UiFactory::CreateImage(canvas, "Shape", SpriteLibrary::Shared().Find("Sprites/UI/Button"), {0.5f, 0.5f},
                                   {}, {100, 100});
    image->GetObject()->AddComponent<TransThisButton>();
  });
  game.RunFrames(1);
  EXPECT_EQ(label->mText, "Start");
  // The threshold itself is what is checked here; no tap is sent at the image.
  EXPECT_FLOAT_EQ(image->mAlphaHitTestMinimumThreshold, 0.05f);
}

TEST_F(SmallComponentsTest, ABlinkingTextEndsShownAfterItsBlinksAndASpinnerTurnsFourDegreesAFrame) {
  BlinkUIText* blink = nullptr;
  SpriteRenderer* spinner = nullptr;
  Build([&] {
    Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
    Text* text = UiFactory::CreateText(canvas, "Blinking", "!", 30, {0.5f, 0.5f}, {}, {100, 60});
    blink = text->GetObject()->AddComponent<BlinkUIText>();
    blink->text = text;
    Object* spinning = Object::Create("Spinner");
    spinner = AddSprite(spinning);
    spinning->AddComponent<rotat>();
  });
  game.RunFrames(1);
  // Read after the first frame, so the spinner's check below counts only the frames that follow.
  const float angle = spinner->mAngleDegrees;
  blink->Blink(2, 0.1f);
  // An interval of 0.1 s is six frames. The seventh leaves room for rounding in the summed steps,
  // and the next switch is still five frames off.
  game.RunFrames(7);
  EXPECT_FALSE(blink->text->IsEnabled()) << "the first switch is off, an interval in";
  // Frame 13 lies past the second interval: the text is on again, and one off-and-on pair has been
  // taken from the count.
  game.RunFrames(6);
  EXPECT_TRUE(blink->text->IsEnabled());
  EXPECT_EQ(blink->blinkCnt, 1);
  game.RunFrames(30);
  EXPECT_TRUE(blink->text->IsEnabled()) << "the last switch is on";
  EXPECT_EQ(blink->blinkCnt, 0);
  // 7 + 6 + 30 = 43 frames at 4 degrees make 172 degrees, turned in the negative direction. fmod
  // keeps the sign of its first argument, so a negative angle is expected to stay negative.
  EXPECT_NEAR(spinner->mAngleDegrees, std::fmod(angle - 4.0f * 43, 360.0f), 1e-3);
}
