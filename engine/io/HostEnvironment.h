#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The few facts of the machine that the game needs before any scene runs:
// where the player's data lives, where the resources are and which language
// the player reads. Each is read from the environment when asked, unless a
// setting (or a test) has set it; setting an empty value goes back to the
// lookup.
class HostEnvironment {
 public:
  // $SHUNT_DATA_DIR, else $XDG_DATA_HOME/shunt, else ~/.local/share/shunt.
  static std::string DataFolder();
  static void SetDataFolder(std::string folder);

  // $SHUNT_RESOURCE_ROOT, else the Assets/Resources folder next to the
  // program, else the installed one (../share/games/shunt/Assets/Resources from
  // the program), else the one in the working directory (also when none
  // exists, so that errors name the path that was tried).
  static std::string ResourceRoot();
  static void SetResourceRoot(std::string folder);
  // The file of a resource name under the root. A backslash in the name is a
  // folder separator, as in the names the tables are looked up by:
  // ("Xml\IAP", ".bytes") is <root>/Xml/IAP.bytes.
  static std::string ResourcePath(std::string_view name, std::string_view extension);

  // The locale the player reads, as the system writes it ("zh_TW.UTF-8"):
  // $SHUNT_LANGUAGE, else the first entry of $LANGUAGE, else $LC_ALL,
  // $LC_MESSAGES, $LANG, the first that is set; empty when none is.
  static std::string SystemLanguage();
  static void SetSystemLanguage(std::string locale);

  // The machine's host name; empty when the system gives none.
  static std::string HostName();
};

}  // namespace Engine
