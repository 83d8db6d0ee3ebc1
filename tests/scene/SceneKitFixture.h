#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"

// A headless world at 1/60 s steps on a 576 × 1024 screen with a main camera
// at the origin (10 world units high, so 102.4 pixels per unit), and the
// painted art.
class SceneKitFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  static void SetUpTestSuite() {
    static bool painted = false;
    if (!painted) Engine::ArtPainter::PaintAll(Engine::SpriteLibrary::Shared());
    painted = true;
  }

  // Builds the scene: the camera, then whatever the test adds.
  void Build(const std::function<void()>& more) {
    game.BuildScene([&] {
      Engine::Object* camera = Engine::Object::Create("Main Camera");
      camera->SetTag("MainCamera");
      camera->SetLocalPosition({0, 0, -10});
      camera->AddComponent<Engine::Camera>();
      more();
    });
  }

  static Engine::SpriteRenderer* AddSprite(Engine::Object* object, const std::string& sprite = "Sprites/UI/Button") {
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->mSprite = Engine::SpriteLibrary::Shared().Find(sprite);
    return renderer;
  }

  // The screen point of a world point (pixels from the bottom-left corner).
  static Engine::Vector2 ScreenOf(Engine::Vector3 world) {
    const Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  Engine::HeadlessGame game;
};
