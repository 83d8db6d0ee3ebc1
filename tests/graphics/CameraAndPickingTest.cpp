/*
 * Checks that a camera's coordinate conversions, physics ray casts and sprite composition agree on
 * one geometry. The fixture builds a scene with a single camera; the later tests add boxes or
 * sprites, run one frame, then query Physics or FrameComposer. The expected pixels, distances and
 * rectangles are worked out from the camera's position and the screen size, so changing either
 * means reworking them.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace {

// A 600 × 1000 screen with a camera at (1, 2) showing 10 units of height:
// 100 pixels per unit, the view spans x -2..4 and y -3..7.
class CameraTest : public ::testing::Test {
 protected:
  HeadlessGame game{1.0f / 60.0f, {600, 1000}};
  Camera* camera = nullptr;
  void SetUp() override {
    game.BuildScene([this] {
      Object* eye = Object::Create("Main Camera");
      eye->SetTag("MainCamera");
      eye->SetLocalPosition({1, 2, -10});
      camera = eye->AddComponent<Camera>();
    });
  }
};

}  // namespace

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
  ASSERT_EQ(Camera::Main(), camera);
  struct Case {
    Vector3 world, screen;
  };
  // Screen points have their origin at the bottom left, and their z is the depth in front of the
  // camera at z -10. World x 2.5 gives 300 + (2.5 - 1) * 100 = 450. The third case has depth 15 at
  // an unchanged scale, as the projection is orthographic.
  for (const Case& c : {Case{{1, 2, 0}, {300, 500, 10}}, Case{{-2, -3, 0}, {0, 0, 10}}, Case{{4, 7, 5}, {600, 1000, 15}},
                        Case{{2.5f, 2, 0}, {450, 500, 10}}}) {
    const Vector3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_FLOAT_EQ(s.x, c.screen.x);
    EXPECT_FLOAT_EQ(s.y, c.screen.y);
    EXPECT_FLOAT_EQ(s.z, c.screen.z);
    const Vector3 back = camera->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-5);
    EXPECT_NEAR(back.y, c.world.y, 1e-5);
  }
  const Vector3 v = camera->WorldToViewportPoint({4, 7, 0});
  EXPECT_FLOAT_EQ(v.x, 1);
  EXPECT_FLOAT_EQ(v.y, 1);
  // A quarter of the 10-unit height above the lower edge at -3 gives y -0.5.
  const Vector3 w = camera->ViewportToWorldPoint({0.5f, 0.25f, 0});
  EXPECT_FLOAT_EQ(w.x, 1);
  EXPECT_FLOAT_EQ(w.y, -0.5f);
}

TEST_F(CameraTest, RayCastsPickTheNearestBoxOnTheLayerWithinTheDistance) {
  const int blockLayer = Layers::NameToLayer("Block");
  EXPECT_EQ(Layers::NameToLayer("Block"), blockLayer);
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  auto box = [&](const char* name, Vector3 at, int layer) {
    Object* o = Object::Create(name);
    o->SetLocalPosition(at);
    o->SetLayer(layer);
    auto* c = o->AddComponent<BoxCollider>();
    c->mSize = {2, 1, 0.2f};
    return o;
  };
  Object* far = box("Far", {1, 2, 0}, blockLayer);
  Object* near = box("Near", {1.5f, 2, -1}, blockLayer);
  // Stands in front of both Block boxes but on layer 0, so the mask must filter it out.
  Object* other = box("Other", {1, 2, -2}, 0);
  Object* hidden = box("Hidden", {1, 2, -3}, blockLayer);
  // Nearest of all and on the right layer, so it would be the first hit if hidden objects still
  // took part.
  hidden->Hide();
  game.RunFrames(1);

  const Ray ray = camera->ScreenPointToRay({310, 510});  // world (1.1, 2.1)
  const uint32_t mask = Layers::Mask({"Block"});
  auto hits = Physics::RaycastAll(ray.origin, ray.direction, 100, mask);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, near);
  EXPECT_EQ(hits[1].object, far);
  // The boxes are 0.2 deep, so Near's front face is at z -1.1; the ray starts at z -10, hence 8.9.
  EXPECT_NEAR(hits[0].distance, 8.9f, 1e-4);
  EXPECT_NEAR(hits[0].point.z, -1.1f, 1e-4);
  EXPECT_EQ(Physics::Raycast(ray.origin, ray.direction, 100)->object, other);  // every layer
  EXPECT_FALSE(Physics::Raycast(ray.origin, ray.direction, 8.5f, mask));       // too short
  // Beside the near box only the far one is hit.
  const Ray left = camera->ScreenPointToRay({210, 500});  // world (0.1, 2)
  // Near spans x 0.5 to 2.5 and Far x 0 to 2, so x 0.1 meets Far alone.
  hits = Physics::RaycastAll(left.origin, left.direction, 100, mask);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].object, far);
}

TEST_F(CameraTest, SpritesAreDrawnByOrderThenFarToNearAtTheirScreenRectangles) {
  auto texture = std::make_shared<Texture>(100, 50, Color32{255, 255, 255, 255});
  auto sprite = Sprite::Create(texture);  // 1 × 0.5 units
  auto add = [&](const char* name, Vector3 at, int order) {
    Object* o = Object::Create(name);
    o->SetLocalPosition(at);
    o->SetLocalScale({2, 2, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->mSprite = sprite;
    r->mSortingOrder = order;
    return r;
  };
  SpriteRenderer* front = add("Front", {1, 2, -1}, 0);
  SpriteRenderer* back = add("Back", {1, 2, 1}, 0);
  // Farther away than the other two, yet drawn last because the sorting order counts before depth.
  SpriteRenderer* top = add("Top", {0, 0, 5}, 1);
  add("Hidden", {0, 0, 0}, 0)->GetObject()->Hide();
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(front->GetBounds().width, 2);
  DrawList list;
  FrameComposer::ComposeAll(game.GetWorld(), {600, 1000}, list);
  ASSERT_EQ(list.Count(), 3u);
  const auto& first = std::get<DrawQuad>(list.Commands()[0]);
  const auto& last = std::get<DrawQuad>(list.Commands()[2]);
  auto expectRect = [](const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.width, b.width, 1e-3);
    EXPECT_NEAR(a.height, b.height, 1e-3);
  };
  // Draw rectangles count y from the top. The 1 × 0.5 unit sprite scaled by 2 covers 200 × 100
  // pixels; centred on pixel (300, 500), its corner is (200, 450).
  expectRect(first.target, {200, 450, 200, 100});  // "Back", centred on the camera
  expectRect(last.target, {100, 650, 200, 100});   // "Top", sorting order 1
  EXPECT_EQ(first.texture, back->mSprite->GetTexture());
  EXPECT_EQ(top->mSortingOrder, 1);
}
