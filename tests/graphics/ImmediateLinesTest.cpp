#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/graphics/ImmediateLines.h"
#include "engine/headless/HeadlessGame.h"

using namespace Engine;

namespace {
class Box : public Component {
 protected:
  void OnAfterRender() override { ImmediateLines::DrawRect({0.25f, 0.5f, 0.5f, 0.25f}, Color::White(), true); }
};
}  // namespace

TEST(ImmediateLines, BelongToTheirFrameAndLandInScreenPixels) {
  HeadlessGame game(1.0f / 60.0f, {200, 400});
  game.BuildScene([] { Object::Create("Box")->AddComponent<Box>(); });
  // Nothing draws them on the plain headless backend; they must not pile up.
  game.RunFrames(10);
  EXPECT_EQ(ImmediateLines::Pending().size(), 4u);

  DrawList list;
  FrameComposer::ComposeOverlay(game.GetWorld(), {200, 400}, list);
  ASSERT_EQ(list.Count(), 4u);
  const auto& bottom = std::get<DrawLine>(list.Commands()[0]);
  EXPECT_FLOAT_EQ(bottom.x0, 50);
  EXPECT_FLOAT_EQ(bottom.y0, 200);  // viewport y 0.5, from the top
  EXPECT_FLOAT_EQ(bottom.x1, 150);
  EXPECT_TRUE(bottom.invert);
  EXPECT_FLOAT_EQ(std::get<DrawLine>(list.Commands()[2]).y0, 100);  // the top edge, viewport y 0.75
  EXPECT_TRUE(ImmediateLines::Pending().empty());
}
