#include "app/shunt/shuntgame/GameRunner.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "app/ShuntVersion.h"
#include "harness/GameAssets.h"
#include "app/shunt/shuntgame/GameReport.h"
#include "harness/ScriptBackend.h"
#include "harness/ScriptRunner.h"
#include "harness/ScriptSession.h"
#include "harness/ScriptedCommandLine.h"
#include "app/shunt/shuntgame/SceneCatalog.h"
#include "engine/platform/DataFolderLog.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/GamepadBackend.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/LogCapture.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/GameScene.h"
#include "game/playscreen/PlayOnScreen.h"
#include "rewards/ads/AdManager.h"
#include "rewards/shop/StoreSettings.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlMixerOutput.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/sdl/WindowPlacement.h"
#include "menu/title/StartScene.h"

namespace {

constexpr const char* kUsage =
    "usage: shunt [--headless] [--scene NAME] [--level ID | --board CODE] [--data-dir DIR] [--frames N]\n"
    "             [--input-script FILE] [--report FILE.json] [--screenshot FILE.png]\n"
    "             [--store demo|none] [--ads demo] [--version] [--help]";

// The manual page is made from this text, so its layout is the one the page
// converter reads: paragraphs, then one option a line with its text two
// spaces on (longer texts continue under it).
constexpr const char* kHelpBody =
    "\n"
    "Shunt is a sliding-block puzzle: slide the blocks aside until the red block\n"
    "reaches the exit in the right-hand border. Without options the game opens its\n"
    "window on the logo, the daily award and the title screen; the options below\n"
    "start it elsewhere and run scripted sessions for tests and bug reports.\n"
    "\n"
    "  --headless             draw offscreen, with no window\n"
    "  --scene NAME           start in the scene NAME: Start, Award, Menu, Game or\n"
    "                         Sandbox (the engine's sandbox)\n"
    "  --level ID             play level ID at once, in the scene Game\n"
    "  --board CODE           play the board of a puzzle code at once, in the scene Game\n"
    "  --data-dir DIR         keep the player's data in DIR, not in the data folder\n"
    "  --frames N             run N frames after the script's last line, then exit\n"
    "                         (default 1); offscreen without a script, run N frames\n"
    "  --input-script FILE    play the commands of FILE, one a line, as input after\n"
    "                         the first frame\n"
    "  --report FILE.json     write a report of the session (scene, state, level,\n"
    "                         moves, stars, board, errors) at exit\n"
    "  --screenshot FILE.png  save the last frame at exit\n"
    "  --store demo|none      sell through the demo store, which charges nothing, or\n"
    "                         through none\n"
    "  --ads demo             show the demo advertising network's own cards in the\n"
    "                         video slots\n"
    "  --version              print the version and exit\n"
    "  --help                 print this help and exit\n";

struct Options {
  std::string scene;
  std::optional<uint16_t> level;
  // A puzzle code to play instead of a level.
  std::optional<std::string> board;
  ScriptedCommandLine::Options run;
};

// Everything a running game holds, made in the order of its members and gone
// in the reverse order. It lives on the heap: a browser's frame loop never
// returns to the stack that made it.
struct RunningGame {
  Options options;
  std::unique_ptr<Engine::SdlPlatform> platform;
  // A player's session leaves its log in the data folder, where a bug report can find it.
  std::unique_ptr<Engine::DataFolderLog> fileLog;
  std::unique_ptr<Engine::SdlMixerOutput> audio;
  std::unique_ptr<Engine::HeadlessBackend> headless;
  std::unique_ptr<Engine::OffscreenRenderer> offscreen;
  // Offscreen too, a controller plays as it does in the window.
  std::unique_ptr<Engine::GamepadBackend> gamepads;
  std::unique_ptr<Engine::SdlWindowBackend> window;
  Engine::LogCapture log;
  std::unique_ptr<ScriptBackend> backend;
  std::unique_ptr<Engine::World> world;
  std::unique_ptr<ScriptRunner> runner;
  std::unique_ptr<ScriptSession> session;
};

// Opens the screen: offscreen or a window. 0 when ready, else the exit status.
int OpenScreen(RunningGame& game, std::ostream& err) {
  if (game.options.run.headless) {
    game.headless = std::make_unique<Engine::HeadlessBackend>();
    game.offscreen = std::make_unique<Engine::OffscreenRenderer>(*game.headless);
    game.gamepads = std::make_unique<Engine::GamepadBackend>(*game.headless);
    return 0;
  }
  game.fileLog = std::make_unique<Engine::DataFolderLog>();
  game.audio = std::make_unique<Engine::SdlMixerOutput>();
  game.window = std::make_unique<Engine::SdlWindowBackend>(
      "Shunt", Engine::SdlWindowBackend::kDefaultWidth, Engine::SdlWindowBackend::kDefaultHeight,
      Engine::WindowPlacement::DefaultFile());
  if (!game.window->Ok()) {
    err << "shunt: no window could be opened\n";
    return 1;
  }
#ifdef __EMSCRIPTEN__
  // A page runs its scripts where the player sees them, in steps of the
  // desktop's offscreen run, so the two report alike.
  if (game.options.run.script) game.window->SetFixedStep(Engine::HeadlessBackend::kDefaultStep);
#endif
  return 0;
}

// The world on the screen, with the first scene loading. 0 when ready, else
// the exit status.
int StartWorld(RunningGame& game, std::ostream& err) {
  const Options& options = game.options;
  Engine::Backend& inner = game.window ? static_cast<Engine::Backend&>(*game.window) : *game.gamepads;
  Engine::FrameSource* frames =
      game.window ? static_cast<Engine::FrameSource*>(game.window.get()) : game.offscreen.get();
  game.backend = std::make_unique<ScriptBackend>(inner);
  game.world = std::make_unique<Engine::World>(*game.backend);
  Engine::World& world = *game.world;
  SceneCatalog::RegisterAll(world.Scenes());
  if (options.level || options.board) {
    // The long-lived services first, as the start of the game makes them.
    world.Construct([] { SceneCatalog::CreateServices(); });
    world.Step();
    if (options.board) {
      std::string error;
      if (!GameLogic::LoadBoardCode(*options.board, &error)) {
        err << "shunt: --board " << *options.board << ": " << error << "\n";
        return 2;
      }
    } else {
      GameLogic::LoadLevel(*options.level);
    }
    if (!world.Scenes().HasPendingLoad()) {
      err << "shunt: no level " << *options.level << " in the catalogue\n";
      return 2;
    }
    world.Step();
  } else {
    world.Scenes().LoadNow(options.scene);
  }
  game.runner = std::make_unique<ScriptRunner>(world, *game.backend, frames);
  game.runner->SetBoardCells({&PlayOnScreen::BoardSize, &PlayOnScreen::CellCentre});
  game.runner->SetStateName(&PlayOnScreen::StateName);
  game.session = std::make_unique<ScriptSession>(world, *game.runner, options.run.Session("shunt", game.window != nullptr),
                                                 game.log, &GameReport::Write, err);
  return 0;
}

}  // namespace

int GameRunner::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ScriptedCommandLine line({"shunt", kShuntVersion, kUsage, kHelpBody}, args,
                           {"scene", "level", "board", "data-dir", "store", "ads"}, {});
  ToolArgs& parsed = line.Args();
  Options options;
  const auto level = parsed.Number("level", 1, 65535);
  if (const auto status = line.Answer(out, err)) return *status;
  if (level) options.level = static_cast<uint16_t>(*level);
  options.board = parsed.Value("board");
  if (options.level && options.board) return line.BadArguments("--level and --board both name what to play", err);
  const bool plays = options.level || options.board;
  options.scene = parsed.ValueOr("scene", plays ? GameScene::kName : StartScene::kName);
  if (plays && options.scene != GameScene::kName) {
    return line.BadArguments(std::string(options.level ? "--level" : "--board") + " plays the scene " +
                                 GameScene::kName + ", not " + options.scene,
                             err);
  }
  if (!line.Read(options.run, err)) return 2;
  if (const auto folder = parsed.Value("data-dir")) {
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (ec || !std::filesystem::is_directory(*folder)) return line.BadArguments("no data folder " + *folder, err);
    Engine::HostEnvironment::SetDataFolder(std::filesystem::absolute(*folder).string());
  }
  if (const auto store = parsed.Value("store")) {
    if (!StoreSettings::IsKnownMode(*store)) return line.BadArguments("no store named " + *store + " (demo or none)", err);
    StoreSettings::SetMode(*store);
  }
  if (const auto ads = parsed.Value("ads")) {
    // Our own demo network in the advertising slots, so the video offers can be played.
    if (*ads != "demo") return line.BadArguments("--ads takes demo, not " + *ads, err);
    AdManager::sUseDemoAds = true;
  }
  auto game = std::make_shared<RunningGame>();
  game->options = std::move(options);
  game->platform = std::make_unique<Engine::SdlPlatform>();
  if (!game->platform->Ok()) {
    err << "shunt: " << game->platform->Error() << "\n";
    return 1;
  }
  GameAssets::Prepare();
  if (!SceneCatalog::Has(game->options.scene)) return line.BadArguments("no scene named " + game->options.scene, err);
  if (const int status = OpenScreen(*game, err)) return status;
  if (const int status = StartWorld(*game, err)) return status;
  return Engine::FrameLoop::Run([game] { return game->session->Frame(); }, [game] { return game->session->Finish(); },
                                [game] { game->session->AwaitNextFrame(); });
}
