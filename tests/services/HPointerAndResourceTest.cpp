/*
 * Checks the helpers in H that find resources, read the pointer and convert canvas positions to
 * world positions. Resource lookups go to registered prefabs, files under a root folder or the
 * sprite library, and a miss gives null with a log line. Pointer input is queued on the headless
 * backend and becomes visible to H once a frame has run. The position tests build a canvas and a
 * camera with known sizes, so the result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/LogCapture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "services/helpers/H.h"
#include "services/helpers/Resource.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

TEST(HResourceTest, PrefabsThenFilesUnderTheRootAndMissingOnesAreLogged) {
  TempFolder root;
  // The length is given because the third byte is zero; a plain C string would end there and the
  // file would hold two bytes.
  root.Write("Levels/12.bytes", std::string("\x01\x02\x00\xff", 4));
  HostEnvironment::SetResourceRoot(root.Path().string());
  PrefabRegistry::Register("Prefabs/Test/Thing", [] { return Object::Create("Thing"); });
  HeadlessGame game;
  LogCapture log;

  // The lookup joins folder and name with a slash and finds the file without being told its
  // ".bytes" ending.
  auto level = H::GetResource("12", "Levels");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->mKind, Resource::EKind::Bytes);
  EXPECT_EQ(level->mBytes, (std::vector<uint8_t>{1, 2, 0, 255}));
  // Only a prefab can be instantiated; raw bytes give null.
  EXPECT_EQ(level->Instantiate(), nullptr);

  auto prefab = H::GetResource("Thing", "Prefabs/Test");
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(prefab->mKind, Resource::EKind::Prefab);
  Object* made = prefab->Instantiate();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "Thing");

  EXPECT_EQ(H::GetResource("99", "Levels"), nullptr);
  // With an empty folder the name is the whole path, and no slash is put in front of it, as the
  // log shows.
  EXPECT_EQ(H::GetResource("Levels/98", ""), nullptr);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Didn't find resource at:Levels/99", "Didn't find resource at:Levels/98"}));

  log.Clear();
  SpriteLibrary::Shared().Register("Sprites/Test/Dot", Sprite::Create(std::make_shared<Texture>(4, 4)));
  EXPECT_NE(H::GetResourceSprite("Dot", "Sprites/Test"), nullptr);
  EXPECT_EQ(H::GetResourceSprite("Nope", "Sprites/Test"), nullptr);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"Didn't find Sprite resource at:Sprites/Test/Nope"});
  // The registry and the root are shared by the process, so both are put back for the tests that
  // follow.
  PrefabRegistry::Unregister("Prefabs/Test/Thing");
  HostEnvironment::SetResourceRoot("");
}

// Press and release are edges, not states: in the second frame the button is still held, yet
// IsPointerDown is already false. The position follows each frame's input, with z at 0.
TEST(HPointerTest, PressAndReleaseAreSeenInTheirFrameOnly) {
  HeadlessGame game;
  game.BuildScene([] {});
  game.Backend().PointerDown({100, 200});
  game.RunFrames(1);
  EXPECT_TRUE(H::IsPointerDown());
  EXPECT_FALSE(H::IsPointerUp());
  EXPECT_EQ(H::PointerPosition(), (Vector3{100, 200, 0}));
  game.Backend().PointerMove({110, 190});
  game.RunFrames(1);
  EXPECT_FALSE(H::IsPointerDown());
  EXPECT_EQ(H::PointerPosition(), (Vector3{110, 190, 0}));
  game.Backend().PointerUp({120, 180});
  game.RunFrames(1);
  EXPECT_TRUE(H::IsPointerUp());
}

TEST(HPointerTest, OverUiNeedsAnEventSystemAndAnElementUnderThePointer) {
  HeadlessGame game(1.0f / 60.0f, {640, 960});
  Object* events = nullptr;
  game.BuildScene([&] {
    Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
    // A 200 × 200 panel in the middle of the canvas: the pointer at (320, 480) is over it, at (10,
    // 10) it is not.
    UiFactory::CreateImage(canvas, "Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 200});
  });
  game.Backend().PointerMove({320, 480});
  game.RunFrames(1);
  EXPECT_FALSE(H::IsPointerOverUIObject()) << "no event system";
  // Constructed inside the running world. The same pointer position now counts as over the UI,
  // with no further frame needed.
  game.GetWorld().Construct([&] { events = UiFactory::CreateEventSystem(); });
  EXPECT_TRUE(H::IsPointerOverUIObject());
  game.Backend().PointerMove({10, 10});
  game.RunFrames(1);
  EXPECT_FALSE(H::IsPointerOverUIObject());
}

TEST(HUiToWorldTest, CanvasPositionsBecomeViewportPointsOfTheReference) {
  HeadlessGame game(1.0f / 60.0f, {576, 1024});
  Canvas* canvas = nullptr;
  RectTransform* marker = nullptr;
  Object* plain = nullptr;
  Camera* camera = nullptr;
  game.BuildScene([&] {
    Object* eye = Object::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->SetLocalPosition({1, 2, -10});
    camera = eye->AddComponent<Camera>();
    // Half the view height, so the view is 10 high; the 576 × 1024 screen makes it 10 × 0.5625 =
    // 5.625 wide.
    camera->mOrthographicSize = 5;
    canvas = UiFactory::CreateCanvas("Canvas");
    // The marker sits one level below the canvas, so the object overload has to climb past the
    // group to find it. The group has the reference size and the marker is anchored to its corner,
    // so its anchored position equals the canvas position.
    Object* group = UiFactory::CreateRect(canvas->GetObject(), "Group", {0, 0}, {0, 0}, {640, 960})->GetObject();
    marker = UiFactory::CreateRect(group, "Marker", {0, 0}, {480, 240}, {10, 10});
    plain = Object::Create("Plain");
  });
  LogCapture log;
  // (480/640, 240/960) of a 5.625 × 10 view around (1, 2).
  const Vector3 expected{1 + 0.25f * 5.625f, 2 - 0.25f * 10, 7};
  const Vector3 direct = H::UIPosToWorldPos({480, 240}, canvas, 7, camera);
  EXPECT_FLOAT_EQ(direct.x, expected.x);
  EXPECT_FLOAT_EQ(direct.y, expected.y);
  EXPECT_FLOAT_EQ(direct.z, 7);
  const Vector3 viaObject = H::UIPosToWorldPos(marker->GetObject(), 7);
  EXPECT_EQ(viaObject, direct) << "anchored position through the canvas above, main camera";
  EXPECT_EQ(log.Count("UIPosToWorldPos函数未经验证"), 2u);

  log.Clear();
  // Failure returns the full zero vector; the requested z of 1 is not kept.
  EXPECT_EQ(H::UIPosToWorldPos(plain, 1), Vector3::Zero());
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"H.UIPosToWorldPos: Param uiObj is not a ui element"});
  log.Clear();
  // The conversion divides by the reference resolution, which has no part in this mode, so it
  // refuses and returns zero.
  canvas->GetObject()->GetComponent<CanvasScaler>()->m_UiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  EXPECT_EQ(H::UIPosToWorldPos({1, 1}, canvas, 1), Vector3::Zero());
  EXPECT_TRUE(log.Contains("H.UIPosToWorldPos function only works when canvas's UIScaleMode==ScaleWithScreenSize"));
}
