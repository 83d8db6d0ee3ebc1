/*
 * Measures a software-drawn frame of a still scene whose sprite and text counts are the
 * benchmark's arguments. The pictures are painted into a library, the scene looks them up by name,
 * and the timed loop then runs one frame per iteration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace Engine;

// One steady frame of world sprites and interface texts (the goal case is
// 60 and 40), composed from the object tree and drawn offscreen in software
// at 576 × 1024. The other cases show what each part costs.
static void BM_OffscreenFrame(benchmark::State& state) {
  const int sprites = static_cast<int>(state.range(0)), texts = static_cast<int>(state.range(1));
  SdlPlatform platform;
  // Declared before the game, so it is destroyed after the scene whose sprites use its pictures.
  SpriteLibrary library;
  ArtPainter::PaintAll(library);
  HeadlessGame game;
  OffscreenRenderer renderer(game.Backend());
  game.BuildScene([&] {
    Object* eye = Object::Create("Main Camera");
    eye->SetLocalPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    const char* blocks[] = {"Sprites/Blocks/H_2", "Sprites/Blocks/V_3", "Sprites/Blocks/SQ_2", "Sprites/Blocks/Red_1"};
    for (int i = 0; i < sprites; ++i) {
      Object* o = Object::Create("Sprite" + std::to_string(i));
      // Nine sprites to a row, rows going upwards: sprite 10 is in column 1 of row 1, at x -1.65
      // and y -2.8.
      o->SetLocalPosition({-2.2f + 0.55f * static_cast<float>(i % 9), -4.0f + 1.2f * static_cast<float>(i / 9), 0});
      o->SetLocalScale({0.5f, 0.5f, 1});
      o->AddComponent<SpriteRenderer>()->mSprite = library.Find(blocks[i % 4]);
    }
    Object* root = UiFactory::CreateCanvas("Canvas")->GetObject();
    // Four texts to a line, going down from the top: text 5 is placed at x -75, y -65.
    for (int i = 0; i < texts; ++i) {
      UiFactory::CreateText(root, "Text" + std::to_string(i), "Level " + std::to_string(i + 1) + " <color=#ffc82e>★</color>",
                            24, {0.5f, 1}, {static_cast<float>(i % 4) * 150 - 225, -40.0f - 25.0f * static_cast<float>(i / 4)},
                            {140, 30});
    }
  });
  // Work done only in the first frames stays out of the measurement.
  game.RunFrames(2);
  for (auto _ : state) game.RunFrames(1);
}
BENCHMARK(BM_OffscreenFrame)
    ->ArgNames({"sprites", "texts"})
    ->Args({60, 40})
    ->Args({60, 0})
    ->Args({0, 40})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);
