/*
 * Parses the game's command line, starts SDL and the assets, and runs the chosen scene either
 * offscreen or in a window. Run does all argument checks and keeps the platform alive as a local
 * while RunHeadless or RunWindow works. Both register the scenes before loading one, run the
 * frames, and take the screenshot last, so it shows the final state.
 */
#include "app/shunt/game/GameRunner.h"

#include <optional>

#include "app/shunt-tool/commands/ToolArgs.h"
#include "app/shunt/game/GameAssets.h"
#include "app/shunt/game/SandboxScene.h"
#include "app/shunt/game/SceneCatalog.h"
#include "engine/core/DataFolderLog.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlMixerOutput.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindowBackend.h"

namespace {

constexpr const char* kUsage = "usage: shunt [--scene NAME] [--frames N] [--headless] [--screenshot FILE.png]";

// Needs a frame count, since there is no window whose closing could end the run.
int RunHeadless(const std::string& scene, long long frames, const std::optional<std::string>& screenshot,
                std::ostream& err) {
  Engine::HeadlessGame game;
  // Built on the game's backend before any frame runs, and declared after the game so that it is
  // destroyed first.
  Engine::OffscreenRenderer renderer(game.Backend());
  SceneCatalog::RegisterAll(game.GetWorld().Scenes());
  game.LoadScene(scene);
  // The parser's limit of 1000000 frames makes the cast to int harmless.
  game.RunFrames(static_cast<int>(frames));
  if (screenshot && !renderer.SaveScreenshot(*screenshot)) {
    err << "shunt: could not write " << *screenshot << "\n";
    return 1;
  }
  return 0;
}

int RunWindow(const std::string& scene, std::optional<long long> frames, const std::optional<std::string>& screenshot,
              std::ostream& err) {
  // A player's session leaves its log in the data folder, where a bug report can find it.
  Engine::DataFolderLog fileLog;
  Engine::SdlMixerOutput audio;
  Engine::SdlWindowBackend backend("Shunt");
  if (!backend.Ok()) {
    err << "shunt: no window could be opened\n";
    return 1;
  }
  // The world uses the backend by reference, so it is declared later and thus destroyed earlier.
  Engine::World world(backend);
  SceneCatalog::RegisterAll(world.Scenes());
  world.Scenes().LoadNow(scene);
  if (frames) {
    // A quit request ends the run early, so N is the most frames shown, not a promise.
    for (long long i = 0; i < *frames && !world.IsQuitRequested(); ++i) world.Step();
  } else {
    world.Run();
  }
  if (screenshot) {
    // Taken while the backend still exists, even when the player has closed the window before the
    // frames ran out.
    const Engine::RgbImage image = backend.CaptureFrame();
    std::string error;
    if (!Engine::PngFile::SaveRgb(image.bytes.data(), image.width, image.height, *screenshot, &error)) {
      err << "shunt: could not write " << *screenshot << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int GameRunner::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ToolArgs parsed(args, {"scene", "frames", "screenshot"}, {"headless", "help"});
  const auto frames = parsed.Number("frames", 1, 1000000);
  // No positional argument is accepted. The message names the first one if the options parsed, or
  // else gives the parser's error. This comes before the help check, so "--help extra" still ends
  // with 2.
  if (!parsed.Ok() || !parsed.Positionals().empty()) {
    err << "shunt: " << (parsed.Ok() ? "unexpected argument " + parsed.Positionals().front() : parsed.Error()) << "\n"
        << kUsage << "\n";
    return 2;
  }
  if (parsed.Has("help")) {
    out << kUsage << "\n";
    return 0;
  }
  const std::string scene = parsed.ValueOr("scene", SandboxScene::kName);
  Engine::SdlPlatform platform;
  if (!platform.Ok()) {
    err << "shunt: " << platform.Error() << "\n";
    return 1;
  }
  GameAssets::Prepare();
  // Checked here so that an unknown name is answered as a bad argument before a window opens.
  if (!SceneCatalog::Has(scene)) {
    err << "shunt: no scene named " << scene << "\n";
    return 2;
  }
  const auto screenshot = parsed.Value("screenshot");
  // Without --frames, a headless run lasts one frame, while a window runs until the world stops.
  if (parsed.Has("headless")) return RunHeadless(scene, frames.value_or(1), screenshot, err);
  return RunWindow(scene, frames, screenshot, err);
}
