#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/analytics/AnalyticsPlugin.h"

// The game's one entry to the usage-analytics service, on the keep-alive
// object. Every operation logs itself (but the page calls, which come often)
// and forwards its arguments, in order, to the plug-in method of the same
// name; without a live facade or without a plug-in it does nothing more.
class UmengMgr : public Engine::Component {
 public:
  enum class EUmengPaySource : int {
    AppStore_Or_GooglePay = 1,
    支付宝 = 2,
    网银 = 3,
    财付通 = 4,
    移动通信 = 5,
    联通通信 = 6,
    电信通信 = 7,
    paypal = 8,
  };

  static UmengMgr* mInstance;

  static void SetPlayerLevel(int level);
  static void StartLevel(const std::string& level);
  static void FinishLevel(const std::string& level);
  static void FailedLevel(const std::string& level);
  static void Pay(double money, double coin, EUmengPaySource source);
  static void Pay(double money, const std::string& item, int number, double price, EUmengPaySource source);
  static void Buy(const std::string& item, int number, double price);
  static void Use(const std::string& item, int number, double price);
  static void Bonus(const std::string& item, int num, double price, int trigger);
  static void OnProfileSignIn(const std::string& sourceName, const std::string& userID);
  static void OnProfileSignOff();
  static void OnEvent(const std::string& eventName, const std::string& param);
  static void PageBegin(const std::string& pageName);
  static void PageEnd(const std::string& pageName);

  // "leve_" followed by the level id: the level names the game reports.
  static std::string LevelName(int levelID) { return "leve_" + std::to_string(levelID); }

  // The plug-in class opened when the facade was created; null when that failed.
  std::unique_ptr<AnalyticsPlugin> mJavaClass;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static void Call(const char* method, const std::vector<AnalyticsPlugin::Arg>& args, bool logged = true);
};
