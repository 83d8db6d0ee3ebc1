/*
 * Draws the level previews for a span of level ids and saves them as pictures. Run turns its
 * arguments into a first and last id, points the process-wide resource root at the working
 * directory, loads the tables and hands the span to BatchLevelTools. The root, the log forwarder,
 * the catalogue and the studio live on the stack in that order, so they go in reverse and the root
 * is given up last.
 */
#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCatalogue.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "editor/BatchLevelTools.h"
#include "engine/io/HostEnvironment.h"
#include "menu/previews/PreviewCreator.h"
#include "menu/previews/PreviewStudio.h"

namespace {

constexpr const char* kHelp =
    "usage: shunt-tool previews [A B]\n"
    "\n"
    "Draws the level previews, 122 x 122 pictures of the starting boards that the\n"
    "level browser shows, for every level (or levels A..B) that has a file in\n"
    "Assets/Resources/Levels/ of the working directory, and writes them to\n"
    "Assets/Resources/LevelPreviews/<id>.png, replacing older ones. The red block\n"
    "takes the colour of the level's category, so the tables Assets/Resources/Xml/\n"
    "are read too. Prints how many previews were written and the time taken; exit\n"
    "status 1 when a preview could not be written.\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool previews: " << what << " (see 'shunt-tool help previews')\n";
  return kToolBadInput;
}

// The tables of the working directory for as long as the command runs.
class WorkingRoot {
 public:
  WorkingRoot() { Engine::HostEnvironment::SetResourceRoot("Assets/Resources"); }
  ~WorkingRoot() { Engine::HostEnvironment::SetResourceRoot(""); }
  WorkingRoot(const WorkingRoot&) = delete;
  WorkingRoot& operator=(const WorkingRoot&) = delete;
};

int Run(const std::vector<std::string>& args, ToolIO& io) {
  ToolArgs parsed(args, {}, {});
  if (!parsed.Ok()) return Fail(io, parsed.Error());
  const auto& words = parsed.Positionals();
  // Both ends of the span are inclusive. Without arguments it runs from 1 to the last preview
  // level; "previews 3 7" makes it 3 to 7, and one word or three are refused below.
  uint16_t first = 1, last = BatchLevelTools::kLastPreviewLevelID;
  if (words.size() == 2) {
    std::string error;
    auto range = ToolArgs::LevelRange(words[0], words[1], &error);
    if (!range) return Fail(io, error);
    std::tie(first, last) = *range;
  } else if (!words.empty()) {
    return Fail(io, "takes no level ids or a first and a last one");
  }

  const auto started = std::chrono::steady_clock::now();
  // Set before the catalogue is built, because the tables are looked for under this root.
  WorkingRoot root;
  ToolLogForward log(io.err);
  ToolCatalogue catalogue(std::make_unique<Engine::PrefsStore>(""));
  if (!catalogue.Ok()) {
    log.Flush();
    return Fail(io, "the tables under Assets/Resources/Xml do not load");
  }
  PreviewStudio studio;
  const int drawn = BatchLevelTools::RefreshAllPreviews(first, last);
  // Flush tells whether the drawing logged an error. The count below is printed even then, so a
  // partly failed run still says how many previews were written.
  const bool failed = log.Flush();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char time[32];
  // Formatted apart from the stream, so io.out keeps its own number format; 1.234 seconds prints
  // as "1.23".
  std::snprintf(time, sizeof(time), "%.2f", seconds);
  io.out << drawn << " previews written to " << PreviewCreator::kPreviewFolder << " in " << time << " s\n";
  return failed ? kToolFailed : kToolOk;
}

}  // namespace

ToolCommand MakePreviewsCommand() { return {"previews", "draw and save the level previews", kHelp, Run}; }
