/*
 * Checks how material values set on a sprite renderer change the draw commands composed for it.
 * The fixture builds one camera and one sprite and runs a frame; each test then sets named floats
 * and calls Compose, which turns the current world into a fresh command list. Clipping brackets
 * the quad with clip commands, while scrolling splits it into several quads.
 */
#include <memory>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

// One 100 × 50 pixel sprite at the origin of a 1000 × 1000 screen.
class SpriteMaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.BuildScene([&] {
      Object* camera = Object::Create("Main Camera");
      camera->SetLocalPosition({0, 0, -10});
      camera->AddComponent<Camera>();
      renderer = Object::Create("Sprite")->AddComponent<SpriteRenderer>();
      renderer->mSprite = Sprite::Create(std::make_shared<Texture>(100, 50));
    });
    game.RunFrames(1);
  }
  std::vector<DrawCommand> Compose() {
    DrawList list;
    FrameComposer::ComposeWorld(game.GetWorld(), {1000, 1000}, list);
    return list.Commands();
  }
  HeadlessGame game{1.0f / 60.0f, {1000, 1000}};
  SpriteRenderer* renderer = nullptr;
};

}  // namespace

TEST_F(SpriteMaterialTest, ClipValuesCutTheSpriteToTheirViewportRectangle) {
  renderer->SetMaterialFloat("_ClipLeft", 0.25f);
  renderer->SetMaterialFloat("_ClipRight", 0.75f);
  renderer->SetMaterialFloat("_ClipTop", 0.9f);
  renderer->SetMaterialFloat("_ClipBottom", 0.5f);
  const auto commands = Compose();
  ASSERT_EQ(commands.size(), 3u);
  const auto& on = std::get<DrawClip>(commands[0]);
  EXPECT_TRUE(on.enabled);
  EXPECT_NEAR(on.rect.x, 250, 1e-3) << "screen pixels, top-left origin";
  // Viewport y runs upwards but clip rectangles count from the top: 0.9 gives y (1 - 0.9) * 1000 =
  // 100, and the height is (0.9 - 0.5) * 1000 = 400.
  EXPECT_NEAR(on.rect.y, 100, 1e-3);
  EXPECT_NEAR(on.rect.width, 500, 1e-3);
  EXPECT_NEAR(on.rect.height, 400, 1e-3);
  EXPECT_TRUE(std::holds_alternative<DrawQuad>(commands[1]));
  // The clip is switched off again so that it does not reach later draws.
  EXPECT_FALSE(std::get<DrawClip>(commands[2]).enabled);
}

TEST_F(SpriteMaterialTest, ScrollValuesWrapThePictureRound) {
  // Only the fraction of a scroll counts: -0.25 starts at pixel 75 and 1.5 at pixel 50. Scrolling
  // both ways gives four pieces, listed column by column.
  const struct {
    float x, y;
    std::vector<RectInt> sources;
  } cases[] = {
      {0, 0, {{0, 0, 100, 50}}},
      {0.25f, 0, {{25, 0, 75, 50}, {0, 0, 25, 50}}},
      {-0.25f, 0, {{75, 0, 25, 50}, {0, 0, 75, 50}}},
      {1.5f, 0.2f, {{50, 10, 50, 40}, {50, 0, 50, 10}, {0, 10, 50, 40}, {0, 0, 50, 10}}},
  };
  for (const auto& c : cases) {
    renderer->SetMaterialFloat("_ScrollX", c.x);
    renderer->SetMaterialFloat("_ScrollY", c.y);
    const auto commands = Compose();
    std::vector<RectInt> sources;
    float width = 0;
    for (const auto& command : commands) {
      const auto& quad = std::get<DrawQuad>(command);
      sources.push_back(quad.source);
      // Only the pieces in the first one's row are added up; in the four-piece case all widths
      // together would total 200.
      if (quad.target.y == std::get<DrawQuad>(commands[0]).target.y) width += quad.target.width;
    }
    EXPECT_EQ(sources, c.sources) << c.x << "," << c.y;
    EXPECT_NEAR(width, 100, 1e-3) << "the pieces fill the sprite's place";
  }
}
