// The cost of the engine's own bookkeeping per frame, for a scene about the
// size of the game's busiest (a board of blocks, menus, panels), with
// routines and tweens running. Nothing is drawn.
#include <benchmark/benchmark.h>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/timing/Wait.h"
#include "engine/headless/HeadlessGame.h"

using namespace Engine;

namespace {

struct Ticker : Component {
  int ticks = 0;
  void OnUpdate() override { ++ticks; }
  Routine Blink() {
    for (;;) {
      co_await WaitForSeconds(0.25);
      GetObject()->SetLocalScale(GetObject()->GetLocalScale() * 1.0f);
    }
  }
};

void BM_Frame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  HeadlessGame game;
  game.BuildScene([&] {
    Object* root = Object::Create("Root");
    for (int i = 0; i < objects; ++i) {
      Object* object = Object::Create("Item", root);
      object->AddComponent<Ticker>();
    }
  });
  game.RunFrames(1);
  Object* root = Object::Find("Root");
  for (size_t i = 0; i < root->GetChildCount(); ++i) {
    Object* child = root->GetChild(i);
    if (i % 5 == 0) child->GetComponent<Ticker>()->StartRoutine(child->GetComponent<Ticker>()->Blink());
    if (i % 10 == 0) Tween::MoveTo(child, {1, 2, 0}, 1.0f).SetLoops(-1);
  }
  for (auto _ : state) game.RunFrames(1);
  state.SetItemsProcessed(state.iterations() * objects);
}

void BM_SceneLoad(benchmark::State& state) {
  HeadlessGame game;
  game.RegisterScene("Board", [] {
    Object* board = Object::Create("Board");
    for (int i = 0; i < 64; ++i) Object::Create("Block", board)->AddComponent<Ticker>();
  });
  for (auto _ : state) {
    game.LoadScene("Board");
    game.RunFrames(1);
  }
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);
BENCHMARK(BM_SceneLoad);
