/*
 * Paints the icon at the requested size in memory and saves it as a PNG under the given name,
 * reporting bad arguments and a failed save with the same status.
 */
#include <string>

#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "engine/sdl/PngFile.h"
#include "menu/title/MenuArt.h"

ToolCommand MakeIconCommand() {
  return {"icon", "paint the game's desktop icon as a PNG file",
          "usage: shunt-tool icon FILE.png [--size N]\n\n"
          "Paints the game's icon, N x N pixels (default 256, 16 to 1024), and writes\n"
          "it as a PNG file; the install step puts it beside the desktop entry.\n",
          [](const std::vector<std::string>& args, ToolIO& io) {
            ToolArgs parsed(args, {"size"}, {});
            // Has to come before the Ok() test, because a size outside 16 to 1024 is recorded as
            // an error in parsed: --size 2000 ends the command there.
            const auto size = parsed.Number("size", 16, 1024);
            if (!parsed.Ok() || parsed.Positionals().size() != 1) {
              io.err << "shunt-tool icon: " << (parsed.Ok() ? "needs one output file" : parsed.Error()) << "\n";
              return static_cast<int>(kToolBadInput);
            }
            const std::string& path = parsed.Positionals().front();
            std::string error;
            // The painted image is a temporary that lasts until Save has returned. Without --size
            // the optional is empty and 256 is used.
            if (!Engine::PngFile::Save(*MenuArt::PaintAppIcon(static_cast<int>(size.value_or(256))), path, &error)) {
              io.err << "shunt-tool icon: could not write " << path << ": " << error << "\n";
              return static_cast<int>(kToolBadInput);
            }
            io.out << "wrote " << path << "\n";
            return static_cast<int>(kToolOk);
          }};
}
