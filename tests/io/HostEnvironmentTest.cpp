/*
 * Checks where the data folder, system language and resource paths come from. Settings can be made
 * in code or through SHUNT_ variables, with the platform's usual variables behind them for the
 * folder and the language. ScopedEnv objects fix the variables for a block, so the machine's real
 * environment does not decide the result. Values set through HostEnvironment stay until they are
 * set again, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/io/HostEnvironment.h"
#include "tests/support/ScopedEnv.h"

using Engine::HostEnvironment;

TEST(HostEnvironment, DataFolderFollowsTheXdgRulesUnlessSet) {
  ScopedEnv home("HOME", "/home/player");
  ScopedEnv own("SHUNT_DATA_DIR", std::nullopt);
  {
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(HostEnvironment::DataFolder(), "/home/player/.local/share/shunt");
  }
  {
    // The XDG rules accept absolute paths only, so this falls back to HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(HostEnvironment::DataFolder(), "/home/player/.local/share/shunt");
  }
  ScopedEnv xdg("XDG_DATA_HOME", "/data");
  EXPECT_EQ(HostEnvironment::DataFolder(), "/data/shunt");
  {
    ScopedEnv set("SHUNT_DATA_DIR", "/elsewhere");
    // Used as it stands, without the shunt subfolder that is added to the XDG path.
    EXPECT_EQ(HostEnvironment::DataFolder(), "/elsewhere");
  }
  HostEnvironment::SetDataFolder("/given");
  // A folder set in code wins over XDG_DATA_HOME.
  EXPECT_EQ(HostEnvironment::DataFolder(), "/given");
  HostEnvironment::SetDataFolder("");
  EXPECT_EQ(HostEnvironment::DataFolder(), "/data/shunt");
}

TEST(HostEnvironment, SystemLanguageTakesTheFirstVariableThatIsSet) {
  ScopedEnv own("SHUNT_LANGUAGE", std::nullopt);
  ScopedEnv language("LANGUAGE", "");
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv messages("LC_MESSAGES", "zh_TW.UTF-8");
  ScopedEnv lang("LANG", "fr_FR.UTF-8");
  // LC_MESSAGES is asked before LANG, and the encoding suffix is kept.
  EXPECT_EQ(HostEnvironment::SystemLanguage(), "zh_TW.UTF-8");
  {
    ScopedEnv list("LANGUAGE", "zh_HK:fr");
    // LANGUAGE is a colon-separated list in order of preference; its first entry counts.
    EXPECT_EQ(HostEnvironment::SystemLanguage(), "zh_HK");
  }
  {
    ScopedEnv set("SHUNT_LANGUAGE", "de");
    EXPECT_EQ(HostEnvironment::SystemLanguage(), "de");
  }
  HostEnvironment::SetSystemLanguage("zh_CN");
  EXPECT_EQ(HostEnvironment::SystemLanguage(), "zh_CN");
  HostEnvironment::SetSystemLanguage("");
  ScopedEnv noMessages("LC_MESSAGES", std::nullopt);
  ScopedEnv noLang("LANG", std::nullopt);
  EXPECT_EQ(HostEnvironment::SystemLanguage(), "");
}

TEST(HostEnvironment, ResourceNamesUseBackslashesAsFolderSeparators) {
  HostEnvironment::SetResourceRoot("/game/Assets/Resources");
  // The backslash becomes a slash, and the extension is appended to the name.
  EXPECT_EQ(HostEnvironment::ResourcePath("Xml\\IAP", ".bytes"), "/game/Assets/Resources/Xml/IAP.bytes");
  EXPECT_EQ(HostEnvironment::ResourcePath("Levels/12", ".bytes"), "/game/Assets/Resources/Levels/12.bytes");
  HostEnvironment::SetResourceRoot("");
  ScopedEnv set("SHUNT_RESOURCE_ROOT", "/from/env");
  EXPECT_EQ(HostEnvironment::ResourceRoot(), "/from/env");
}
