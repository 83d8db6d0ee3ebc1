/*
 * Plays the real game scene without a window, keeps one block under a moving pointer and splits
 * the time of each frame into update and drawing. A wrapper round the offscreen renderer adds up
 * the seconds spent in its drawing calls while the loop times whole frames, so the update is what
 * remains after subtraction. The process-wide services (resource root, platform, preferences,
 * audio, analytics switch) are set before the game is built in an inner scope, and reset after
 * that scope has closed.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "data/tables/StaticDataMgr.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/headless/FixedPlatform.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/io/HostEnvironment.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/boardview/Block.h"
#include "game/boardview/BlockPicker.h"
#include "game/boardview/Board.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/GameScene.h"
#include "services/GlobalObjs.h"
#include "services/analytics/AnalyticsLogPlugin.h"

using namespace Engine;

namespace {

// Times the offscreen drawing of each frame, so the rest of the frame is the update.
class TimedRenderer : public FrameRenderer {
 public:
  // Holds only a reference: the wrapped renderer has to outlive this object.
  explicit TimedRenderer(OffscreenRenderer& inner) : mInner(inner) {}
  void DrawScene(World& world, Vector2 screenSize) override { Time([&] { mInner.DrawScene(world, screenSize); }); }
  void Present(World& world, Vector2 screenSize) override { Time([&] { mInner.Present(world, screenSize); }); }
  // Sum over both drawing calls, in seconds; set to zero just before the measured loop so that
  // loading and picking up the block do not count.
  double seconds = 0;

 private:
  template <typename F>
  void Time(F&& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Adds instead of assigning, so that DrawScene and Present of one frame end up in the same
    // total.
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  OffscreenRenderer& mInner;
};

}  // namespace

// The game scene on an 8 × 8 level (385) in its play state, with a block
// held and dragged to and fro along its free range every frame: the whole
// frame (update and offscreen drawing at 576 × 1024), and its two parts as
// counters in milliseconds per frame.
static void BM_GameFrameWhileDragging(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "shunt_bench_game";
  // Progress left by an earlier run would change what the game loads, so the folder starts empty.
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  HostEnvironment::SetResourceRoot(std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources");
  auto platform = std::make_shared<FixedPlatform>();
  platform->dataFolder = data.string();
  Platform::SetCurrent(platform);
  PrefsStore::SetShared(std::make_unique<PrefsStore>((data / "prefs.txt").string()));
  NullAudioOutput audio;
  AudioOutput::SetCurrent(&audio);
  AnalyticsLogPlugin::SetSwitchedOn(false);
  {
    // The scope destroys the game and its renderers before the audio output, store, platform and
    // tables below are taken away.
    SdlPlatform sdl;
    HeadlessGame game;
    OffscreenRenderer renderer(game.Backend());
    TimedRenderer timed(renderer);
    game.Backend().SetFrameRenderer(&timed);
    game.RegisterScene("Boot", [] { GlobalObjs::Create(); });
    game.RegisterScene(GameScene::kName, &GameScene::Build);
    game.LoadScene("Boot");
    game.RunFrames(1);
    GameLogic::LoadLevel(385);
    game.RunUntil([] { return GameLogic::mInstance && GameLogic::mInstance->CurStateName() == "Game"; }, 120);
    Board* board = GameLogic::mInstance ? GameLogic::mInstance->mBoard : nullptr;
    // The block with the longest free range, held by its centre.
    Block* held = nullptr;
    Rect range;
    // Without a board the loop walks an empty map, held stays null and the run is skipped.
    for (const auto& [id, block] : board ? board->mBlockDic : std::map<uint8_t, Block*>{}) {
      const Rect r = board->GetBlockMoveRistrictAreaInWordSpace(id);
      // Adding both sides compares horizontal and vertical ranges by one number: 0 by 3 beats 2 by
      // 0. On a tie the earlier block stays.
      if (!held || r.width + r.height > range.width + range.height) {
        held = block;
        range = r;
      }
    }
    if (!held) {
      state.SkipWithError("no level to play");
      return;
    }
    const Camera* camera = Camera::Main();
    // Pointer events are given in screen coordinates, while blocks and their ranges are in world
    // units.
    auto screenOf = [&](float x, float y) {
      const Vector3 at = camera->WorldToScreenPoint({x, y, 0});
      return Vector2{at.x, at.y};
    };
    const Vector3 centre = held->GetObject()->GetPosition();
    game.Backend().PointerDown(screenOf(centre.x, centre.y));
    game.RunFrames(1);
    // The small move goes along both axes, so it has a part in the block's direction whichever way
    // it slides.
    game.Backend().PointerMove(screenOf(centre.x + 0.2f, centre.y + 0.2f));
    game.RunFrames(2);
    // Without a drag the loop would time a board at rest, so this is checked before measuring.
    if (!BlockPicker::CurDragInfo()) {
      state.SkipWithError("the drag did not start");
      return;
    }
    int frame = 0;
    timed.seconds = 0;
    double total = 0;
    for (auto _ : state) {
      // The sine's -1 to 1 becomes 0 to 1: frame 0 gives 0.5, frame 10 gives about 0.999. One
      // swing to and fro takes about 42 frames.
      const float t = 0.5f + 0.5f * std::sin(static_cast<float>(frame++) * 0.15f);
      game.Backend().PointerMove(screenOf(range.x + range.width * t, range.y + range.height * t));
      const auto start = std::chrono::steady_clock::now();
      game.RunFrames(1);
      total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    // With 3 s in total and 1.8 s of drawing over 600 frames, the update is 2 ms and the drawing 3
    // ms.
    state.counters["update_ms"] = (total - timed.seconds) * 1000.0 / frames;
    state.counters["draw_ms"] = timed.seconds * 1000.0 / frames;
    // The timing wrapper is destroyed first at the end of the scope, so the backend must stop
    // pointing at it.
    game.Backend().SetFrameRenderer(&renderer);
  }
  AnalyticsLogPlugin::SetSwitchedOn(std::nullopt);
  AudioOutput::SetCurrent(nullptr);
  PrefsStore::SetShared(nullptr);
  Platform::SetCurrent(nullptr);
  HostEnvironment::SetResourceRoot("");
  StaticDataMgr::mInstance().Clear();
  std::filesystem::remove_all(data);
}
// One run of a fixed number of frames: the scene and its services are set up once.
BENCHMARK(BM_GameFrameWhileDragging)->Iterations(600)->Unit(benchmark::kMillisecond);
