/*
 * Checks the platform layer: the swappable current platform, the answers of the desktop one, its
 * filter for links, and the log file kept in the data folder. The current platform and the host
 * settings are shared by the whole process, so each test that changes them sets them again before
 * it ends.
 */
#include <gtest/gtest.h>

#include "engine/platform/DataFolderLog.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/headless/FixedPlatform.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

TEST(Platform, FixedFactsReplaceTheDesktopUntilReset) {
  auto fixed = std::make_shared<FixedPlatform>();
  fixed->deviceName = "builder-7";
  fixed->processorCount = 3;
  Platform::SetCurrent(fixed);
  EXPECT_EQ(Platform::Current()->DeviceName(), "builder-7");
  EXPECT_EQ(Platform::Current()->ProcessorCount(), 3);
  EXPECT_TRUE(Platform::Current()->OpenURL("https://example.org"));
  EXPECT_EQ(fixed->OpenedURLs(), (std::vector<std::string>{"https://example.org"}));
  // Null brings the desktop platform back, which keeps the fixed facts out of later tests.
  Platform::SetCurrent(nullptr);
  EXPECT_NE(dynamic_cast<DesktopPlatform*>(Platform::Current().get()), nullptr);
}

TEST(Platform, DesktopAnswersFromTheMachine) {
  DesktopPlatform desktop;
  EXPECT_FALSE(desktop.DeviceName().empty());
  EXPECT_GE(desktop.ProcessorCount(), 1);
  HostEnvironment::SetDataFolder("/tmp/shunt-data-here");
  HostEnvironment::SetSystemLanguage("zh_TW.UTF-8");
  // Set after `desktop` was built, so the answer is looked up at the call and not stored at
  // construction.
  EXPECT_EQ(desktop.DataFolder(), "/tmp/shunt-data-here");
  EXPECT_EQ(desktop.SystemLanguage(), "zh_TW.UTF-8");
  HostEnvironment::SetDataFolder("");
  HostEnvironment::SetSystemLanguage("");
}

TEST(Platform, OnlyWebLinksGoToTheBrowser) {
  struct Case {
    const char* url;
    bool web;
  };
  // The scheme is matched without regard to case, and a space or line break spoils a link even
  // after https.
  const Case cases[] = {
      {"https://example.org/privacy", true}, {"HTTP://example.org", true}, {"file:///etc/passwd", false},
      {"--help", false},                     {"javascript:alert(1)", false}, {"https://a b", false},
      {"https://a\nb", false},               {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopPlatform::IsWebLink(c.url), c.web) << c.url;
}

TEST(DataFolderLog, WritesTheLogIntoTheDataFolderWithoutMarkup) {
  TempFolder temp;
  auto fixed = std::make_shared<FixedPlatform>();
  fixed->dataFolder = (temp.Path() / "data").string();
  // Must come before the file log is built, which takes its folder from the current platform.
  Platform::SetCurrent(fixed);
  {
    DataFolderLog fileLog;
    ASSERT_TRUE(fileLog.IsOpen());
    // Both colour tags are dropped and nothing takes their place, hence "failed:disk full" without
    // a space.
    Log::Error("<color=red>Saving screenshot failed:</color>disk full");
  }
  // The file log's scope has ended, so this line must not reach the file.
  Log::Info("after the file log closed");
  Platform::SetCurrent(nullptr);
  std::string text = temp.Read("data/shunt.log");
  EXPECT_NE(text.find(" [Error] Saving screenshot failed:disk full\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("after"), std::string::npos);
}

}  // namespace
