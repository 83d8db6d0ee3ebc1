/*
 * Checks that calls on the analytics facade are written to the log and, through the plug-in, to a
 * file of JSON lines. The plug-in is bound when the facade is created, so tests set the switch and
 * the log capture before calling CreateFacade. Other tests use the plug-in directly to control the
 * time, the path or the size limit.
 */
#include <cctype>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/log/LogCapture.h"
#include "services/analytics/UmengMgr.h"
#include "tests/services/ServicesFixture.h"

using Engine::LogCapture;
using nlohmann::json;
using Source = UmengMgr::EUmengPaySource;

namespace {

// "2026-12-22T19:42:10.123Z": digits where the pattern has a 9.
bool IsUtcWithMillis(const std::string& text) {
  // The lengths are compared first, so the loop can index both texts together. Only the shape is
  // checked: a month of 99 would pass.
  const std::string pattern = "9999-99-99T99:99:99.999Z";
  if (text.size() != pattern.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold.
    if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i]) return false;
  }
  return true;
}

// The facade on an object of its own, the plug-in writing into the
// fixture's data folder.
class UmengMgrTest : public ::testing::Test {
 protected:
  // Call it after creating a LogCapture if the test expects the "UmengMgr.Awake" line.
  void CreateFacade() {
    fixture.game.BuildScene([] { Engine::Object::Create("Umeng")->AddComponent<UmengMgr>(); });
  }
  bool LogFileExists() const { return std::filesystem::exists(fixture.catalogue.DataFolder() + "/analytics.jsonl"); }

  ServicesFixture fixture;
};

}  // namespace

TEST_F(UmengMgrTest, EveryCallIsLoggedAndAppendedAsOneJsonLine) {
  LogCapture log;
  CreateFacade();
  struct Case {
    std::function<void()> call;
    const char* logged;  // null: not logged
    const char* line;    // method and arguments
  };
  // The log and the file write numbers differently: an amount of 6 is logged as 6 but stored as
  // 6.0. The pay source is written as its number in both, 8 for paypal.
  const Case cases[] = {
      {[] { UmengMgr::SetPlayerLevel(4); }, "UmengMgr.SetPlayerLevel(4)", R"(["SetPlayerLevel",[4]])"},
      {[] { UmengMgr::StartLevel(UmengMgr::LevelName(7)); }, "UmengMgr.StartLevel(leve_7)",
       R"(["StartLevel",["leve_7"]])"},
      {[] { UmengMgr::FinishLevel("leve_7"); }, "UmengMgr.FinishLevel(leve_7)", R"(["FinishLevel",["leve_7"]])"},
      {[] { UmengMgr::FailedLevel("leve_7"); }, "UmengMgr.FailedLevel(leve_7)", R"(["FailedLevel",["leve_7"]])"},
      {[] { UmengMgr::Pay(6, 60, Source::paypal); }, "UmengMgr.Pay(6, 60, 8)", R"(["Pay",[6.0,60.0,8]])"},
      {[] { UmengMgr::Pay(0.99, "Tip", 10, 0.099, Source::支付宝); }, "UmengMgr.Pay(0.99, Tip, 10, 0.099, 2)",
       R"(["Pay",[0.99,"Tip",10,0.099,2]])"},
      {[] { UmengMgr::Buy("Tip", 5, 1.5); }, "UmengMgr.Buy(Tip, 5, 1.5)", R"(["Buy",["Tip",5,1.5]])"},
      {[] { UmengMgr::Use("Tip", 1, 1); }, "UmengMgr.Use(Tip, 1, 1)", R"(["Use",["Tip",1,1.0]])"},
      {[] { UmengMgr::Bonus("Tip", 3, 1, 2); }, "UmengMgr.Bonus(Tip, 3, 1, 2)", R"(["Bonus",["Tip",3,1.0,2]])"},
      {[] { UmengMgr::OnProfileSignIn("guest", "u\"1"); }, "UmengMgr.OnProfileSignIn(guest, u\"1)",
       R"(["OnProfileSignIn",["guest","u\"1"]])"},
      {[] { UmengMgr::OnProfileSignOff(); }, "UmengMgr.OnProfileSignOff()", R"(["OnProfileSignOff",[]])"},
      {[] { UmengMgr::OnEvent("关卡", "a|b"); }, "UmengMgr.OnEvent(关卡, a|b)", R"(["OnEvent",["关卡","a|b"]])"},
      {[] { UmengMgr::PageBegin("Menu"); }, nullptr, R"(["PageBegin",["Menu"]])"},
      {[] { UmengMgr::PageEnd("Menu"); }, nullptr, R"(["PageEnd",["Menu"]])"},
  };
  // The facade logs its own creation before any of the calls.
  std::vector<std::string> expectedLog = {"UmengMgr.Awake"};
  for (const Case& c : cases) {
    c.call();
    if (c.logged) expectedLog.push_back(c.logged);
  }
  EXPECT_EQ(log.Texts(), expectedLog);

  const std::vector<json> lines = fixture.AnalyticsLines();
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    // Parsed values are compared, and there 6 equals 6.0. The kind of a number is checked on the
    // raw text in the next test.
    EXPECT_EQ(json::array({lines[i].at("method"), lines[i].at("args")}), json::parse(cases[i].line));
    EXPECT_TRUE(IsUtcWithMillis(lines[i].at("time").get<std::string>())) << lines[i].dump();
  }
}

TEST_F(UmengMgrTest, ALineKeepsTheArgumentsOrderAndTheirKinds) {
  // A fixed time makes the whole line predictable. Its 45 ms must come out padded, as .045.
  const auto noon =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + std::chrono::hours{12} + std::chrono::milliseconds{45};
  EXPECT_EQ(AnalyticsLogPlugin::Line("Pay", {2.5, std::string("Tip"), 3, 1.0, 1}, noon),
            R"({"method":"Pay","args":[2.5,"Tip",3,1.0,1],"time":"2026-12-22T12:00:00.045Z"})");
  // A text that is not UTF-8 still makes a line a JSON reader accepts.
  const std::string line = AnalyticsLogPlugin::Line("OnEvent", {std::string("bad\xff"), std::string("\n")}, noon);
  // The invalid byte becomes the replacement character, and the line break is escaped, so the
  // record still fills exactly one line.
  EXPECT_EQ(json::parse(line).at("args"), json::parse(R"(["bad\ufffd", "\n"])"));
}

TEST_F(UmengMgrTest, SwitchedOffTheCallsAreLoggedButNothingIsWritten) {
  // Must come before CreateFacade, since the facade looks for its plug-in while it is being
  // created.
  AnalyticsLogPlugin::SetSwitchedOn(false);
  LogCapture log;
  CreateFacade();
  UmengMgr::Use("Tip", 1, 1);
  UmengMgr::PageBegin("Game");
  // With no plug-in the pointer stays null and calls stop after logging. PageBegin is not logged
  // even when switched on, so it leaves no trace here.
  EXPECT_EQ(UmengMgr::mInstance->mJavaClass, nullptr);
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{
                "UmengMgr.Awake", "UmengMgr: no analytics plug-in: the analytics log is switched off (SHUNT_ANALYTICS)",
                "UmengMgr.Use(Tip, 1, 1)"}));
  EXPECT_FALSE(LogFileExists());
}

TEST_F(UmengMgrTest, CallsBeforeTheFacadeExistsOnlyLog) {
  LogCapture log;
  UmengMgr::FinishLevel("leve_3");
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"UmengMgr.FinishLevel(leve_3)"}));
  EXPECT_FALSE(LogFileExists());
  std::string error;
  // An unknown class name gives null and a reason in `error` rather than an exception.
  EXPECT_EQ(AnalyticsPlugin::Open("com.example.Analytics", &error), nullptr);
  EXPECT_EQ(error, "no analytics plug-in class named 'com.example.Analytics'");
}

TEST_F(UmengMgrTest, AnUnwritableLogIsReportedOnce) {
  AnalyticsLogPlugin plugin(fixture.catalogue.DataFolder());  // a folder, not a file
  // A folder now stands where the log file should be, so opening it for writing fails on both
  // calls.
  std::filesystem::create_directories(plugin.Path());
  LogCapture log;
  plugin.CallStatic("Use", {std::string("Tip"), 1, 1.0});
  plugin.CallStatic("Use", {std::string("Tip"), 1, 1.0});
  ASSERT_EQ(log.Texts().size(), 1u);
  EXPECT_TRUE(log.Contains("AnalyticsLogPlugin: cannot write " + plugin.Path() + ": "));
}

TEST_F(UmengMgrTest, AFullLogMakesWayForANewOne) {
  const std::string path = fixture.catalogue.DataFolder() + "/analytics.jsonl";
  // Every line of these calls is as long as this one; three fill the file.
  const size_t lineBytes = AnalyticsLogPlugin::Line("StartLevel", {std::string("leve_0")}, {}).size() + 1;
  // Levels 0 to 2 fill the file exactly. The fourth call would exceed the limit, so the full file
  // moves to ".1" and levels 3 and 4 go into a new one.
  AnalyticsLogPlugin plugin(path, 3 * lineBytes);
  for (int i = 0; i < 5; ++i) plugin.CallStatic("StartLevel", {UmengMgr::LevelName(i)});
  std::ifstream older(path + ".1"), newer(path);
  std::vector<std::string> olderLines, newerLines;
  for (std::string line; std::getline(older, line);) olderLines.push_back(line);
  for (std::string line; std::getline(newer, line);) newerLines.push_back(line);
  ASSERT_EQ(olderLines.size(), 3u);
  ASSERT_EQ(newerLines.size(), 2u);
  EXPECT_EQ(json::parse(newerLines[0]).at("args"), json::parse(R"(["leve_3"])"));
}
