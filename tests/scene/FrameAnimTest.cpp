/*
 * Steps a four-image animation through game frames and checks which image shows, when it starts
 * and what happens at the end. Make() builds a fresh scene with the chosen end action and delay,
 * and the tests then read the renderer's sprite by its name.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "services/scene/motion/FrameAnim.h"
#include "tests/scene/SceneKitFixture.h"

using namespace Engine;

namespace {

class FrameAnimTest : public SceneKitFixture {
 protected:
  // Four one-pixel frames; a frame's index is read back from its name.
  void Make(FrameAnim::EAnimEndAction end, float delay = 0) {
    // Each call replaces the scene and both pointers, so an object kept from an earlier call must
    // not be used afterwards.
    Build([&] {
      Object* object = Object::Create("Anim");
      renderer = AddSprite(object);
      anim = object->AddComponent<FrameAnim>();
      for (int i = 0; i < 4; ++i) {
        auto sprite = Sprite::Create(std::make_shared<Texture>(1, 1));
        sprite->SetName(std::to_string(i));
        anim->mFrames.push_back(sprite);
      }
      anim->mFrameTime = 0.1f;
      anim->mPlayDelay = delay;
      anim->mEndActionType = end;
    });
  }
  std::string Shown() const { return renderer->mSprite ? renderer->mSprite->Name() : "-"; }
  // The frames shown, one entry per change, over `frames` frames.
  std::vector<std::string> Sequence(int frames) {
    // Starts with the image shown before any frame has run, so a test sees the first one too.
    std::vector<std::string> seen{Shown()};
    for (int i = 0; i < frames; ++i) {
      game.RunFrames(1);
      if (Shown() != seen.back()) seen.push_back(Shown());
    }
    return seen;
  }
  SpriteRenderer* renderer = nullptr;
  FrameAnim* anim = nullptr;
};

}  // namespace

TEST_F(FrameAnimTest, EndActionsDecideWhatFollowsTheLastFrame) {
  using E = FrameAnim::EAnimEndAction;
  const struct {
    E end;
    std::vector<std::string> frames;
    bool playingAfter;
  } cases[] = {
      {E::PingPong, {"0", "1", "2", "3", "2", "1", "0", "1", "2", "3", "2"}, true},
      {E::Loop, {"0", "1", "2", "3", "0", "1", "2", "3", "0", "1", "2"}, true},
      {E::KeepLast, {"0", "1", "2", "3"}, false},
      {E::KeepFirst, {"0", "1", "2", "3", "0"}, false},
  };
  for (const auto& c : cases) {
    Make(c.end);
    // The test reckons with seven game frames per image. 73 frames then bring ten changes, hence
    // eleven entries for the endless actions, and stop short of the next change at 77. The other
    // two have ended well before.
    EXPECT_EQ(Sequence(10 * 7 + 3), c.frames) << static_cast<int>(c.end);
    EXPECT_EQ(anim->mPlaying, c.playingAfter) << static_cast<int>(c.end);
  }
}

TEST_F(FrameAnimTest, ADelayShowsNoFrameUntilItHasPassed) {
  Make(FrameAnim::EAnimEndAction::KeepLast, 0.25f);
  EXPECT_EQ(Shown(), "-");
  // 14 frames still lie within the 0.25 s delay, while 17 in all are past it.
  game.RunFrames(14);
  EXPECT_EQ(Shown(), "-");
  game.RunFrames(3);
  EXPECT_EQ(Shown(), "0");
}

TEST_F(FrameAnimTest, EndingCanHideOrDestroyTheObject) {
  Make(FrameAnim::EAnimEndAction::DeactiveObj);
  Object* object = anim->GetObject();
  // Four images of seven frames take 28, so 30 reach the end action.
  game.RunFrames(30);
  EXPECT_FALSE(object->IsShownSelf());
  object->Show();
  // Read without running a frame: Show() itself must bring back the first image.
  EXPECT_EQ(Shown(), "0") << "showing it again plays from the start";

  Make(FrameAnim::EAnimEndAction::DestroyObj);
  game.RunFrames(30);
  // Looked up by name, since the object behind the old pointer is gone.
  EXPECT_EQ(Object::Find("Anim"), nullptr);
}
