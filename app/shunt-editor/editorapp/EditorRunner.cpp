#include "app/shunt-editor/editorapp/EditorRunner.h"

#include <filesystem>
#include <optional>

#include "app/ShuntVersion.h"
#include "app/shunt-editor/editorapp/EditorReport.h"
#include "data/tables/StaticDataMgr.h"
#include "harness/GameAssets.h"
#include "harness/ScriptBackend.h"
#include "harness/ScriptRunner.h"
#include "harness/ScriptSession.h"
#include "harness/ScriptedCommandLine.h"
#include "editor/EditorInput.h"
#include "editor/EditorPanels.h"
#include "editor/EditorTexts.h"
#include "editor/MapEditor.h"
#include "editor/MapEditorScene.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "game/playscreen/PlayOnScreen.h"

namespace {

constexpr const char* kUsage =
    "usage: shunt-editor [--headless] [--level ID] [--frames N] [--input-script FILE]\n"
    "                    [--report FILE.json] [--screenshot FILE.png] [--version] [--help]";

// Laid out for the manual page's converter, as the game's help is.
constexpr const char* kHelpBody =
    "\n"
    "The map editor of Shunt edits the level files of the development folder of\n"
    "the working directory (Assets/Resources/Levels, with the tables of\n"
    "Assets/Resources/Xml and the hash library of Assets/MapEditor/HashLibrary):\n"
    "it places blocks on the game's board, solves a board before saving it, and\n"
    "builds, checks and recycles levels in batches. Run it from a checkout.\n"
    "\n"
    "  --headless             draw offscreen, with no window\n"
    "  --level ID             open level ID at the start\n"
    "  --frames N             run N frames after the script's last line, then exit\n"
    "                         (default 1)\n"
    "  --input-script FILE    play the commands of FILE, one a line, as input after\n"
    "                         the first frame (coordinates in the 1280 x 800 screen)\n"
    "  --report FILE.json     write a report of the session (level, board, chain,\n"
    "                         prompt, errors) at exit\n"
    "  --screenshot FILE.png  save the last frame at exit\n"
    "  --version              print the version and exit\n"
    "  --help                 print this help and exit\n";

struct Options {
  std::optional<uint16_t> level;
  ScriptedCommandLine::Options run;
};

// The Chinese of the editor's log lines, so the console's font carries every
// glyph; the panels' words come from the strings table.
constexpr const char* kLogGlyphs =
    "未打开关卡当前地图输入关卡名称快捷命令有未保存数据未选择未播放盘面无解有解步计算中没有选中正确的块"
    "所有任务完成所有关卡检查完成开始计算关卡关卡计算完成关卡已保存检查关卡没问题解题步骤无效重算开始算关卡"
    "关卡重算完成步数关卡重算保存失败盘面无解已删除回收完成回收关卡回收站恢复关卡检查关卡数据并从回收站恢复完成";

int RunSession(Engine::Backend& inner, Engine::FrameSource* frames, Engine::ImGuiLayer& layer, const Options& options,
               bool endless, std::ostream& err) {
  Engine::LogCapture log;
  ScriptBackend backend(inner);
  layer.ListenTo(backend);
  Engine::World world(backend);
  world.Scenes().Register(MapEditor::kSceneName, [] { MapEditorScene::Build(); });
  world.Scenes().LoadNow(MapEditor::kSceneName);
  // The editor starts in its first frame (tables, catalogue, hash library).
  world.Step();
  if (options.level && MapEditor::mInstance) MapEditor::mInstance->OpenLevelFromText(std::to_string(*options.level));
  ScriptRunner runner(world, backend, frames);
  runner.SetBoardCells({&PlayOnScreen::BoardSize, &PlayOnScreen::CellCentre});
  runner.SetStateName(&PlayOnScreen::StateName);
  runner.SetLogicalSize({static_cast<float>(EditorRunner::kWidth), static_cast<float>(EditorRunner::kHeight)});
  runner.SetTypeText([&world](const std::string& text) {
    EditorInput::Type(text);
    // Until the field has taken it in: it takes the keyboard a frame or two
    // after the prompt appears.
    for (int i = 0; i < 10 && EditorInput::IsTyping(); ++i) world.Step();
  });
  const int status =
      ScriptSession::Run(world, runner, options.run.Session("shunt-editor", endless), log, &EditorReport::Write, err);
  // The script's backend ends with this session; the layer outlives it.
  layer.ListenTo(inner);
  return status;
}

// The development folder of the working directory for the session, and a
// progress store in memory: the editor never writes a player's save.
class EditorFolders {
 public:
  EditorFolders() {
    Engine::HostEnvironment::SetResourceRoot("Assets/Resources");
    Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(""));
  }
  ~EditorFolders() {
    Engine::PrefsStore::SetShared(nullptr);
    Engine::HostEnvironment::SetResourceRoot("");
  }
  EditorFolders(const EditorFolders&) = delete;
  EditorFolders& operator=(const EditorFolders&) = delete;
};

}  // namespace

int EditorRunner::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ScriptedCommandLine line({"shunt-editor", kShuntVersion, kUsage, kHelpBody}, args, {"level"}, {});
  Options options;
  const auto level = line.Args().Number("level", 0, 65535);
  if (const auto status = line.Answer(out, err)) return *status;
  if (level) options.level = static_cast<uint16_t>(*level);
  if (!line.Read(options.run, err)) return 2;
  if (!std::filesystem::exists("Assets/Resources/Xml/Level.bytes")) {
    err << "shunt-editor: no level table Assets/Resources/Xml/Level.bytes in the working directory "
        << std::filesystem::current_path().string() << "\n";
    return 2;
  }
  Engine::SdlPlatform platform;
  if (!platform.Ok()) {
    err << "shunt-editor: " << platform.Error() << "\n";
    return 1;
  }
  GameAssets::Prepare();
  EditorFolders folders;
  // The font is made once, before the scene loads the tables for itself: it
  // must carry the panels' words in whichever language the table gives.
  StaticDataMgr::mInstance().LoadData();
  const std::string glyphs = std::string(kLogGlyphs) + EditorTexts::GlyphText();
  if (options.run.headless) {
    Engine::HeadlessBackend backend(Engine::HeadlessBackend::kDefaultStep, {kWidth, kHeight});
    Engine::OffscreenRenderer renderer(backend);
    Engine::ImGuiLayer layer(backend, glyphs);
    return RunSession(backend, &renderer, layer, options, false, err);
  }
  Engine::SdlWindowBackend backend("Shunt map editor", kWidth, kHeight);
  if (!backend.Ok()) {
    err << "shunt-editor: no window could be opened\n";
    return 1;
  }
  // Landscape: the panels beside the board use the whole window.
  backend.SetFillWindow(true);
  Engine::ImGuiLayer layer(backend, glyphs);
  return RunSession(backend, &backend, layer, options, true, err);
}
