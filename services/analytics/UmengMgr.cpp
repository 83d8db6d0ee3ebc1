/*
 * Turns the static analytics calls into plug-in calls by method name: the wrappers pack their
 * arguments into one list and hand it to Call, which writes the log line and passes the same list
 * on. The plug-in class is opened when the component is created and is reached through mInstance,
 * so a call made before that or after destruction is logged at most.
 */
#include "services/analytics/UmengMgr.h"

#include "engine/log/Log.h"
#include "engine/io/NumberText.h"
#include "services/analytics/AnalyticsSettings.h"

using Arg = AnalyticsPlugin::Arg;

UmengMgr* UmengMgr::mInstance = nullptr;

namespace {

// An argument that is neither text nor an int has to be a double, since std::get throws
// std::bad_variant_access for another type. A new alternative in Arg needs its own branch here.
std::string TextOf(const Arg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  if (const auto* number = std::get_if<int>(&arg)) return std::to_string(*number);
  return Engine::NumberText::Format(std::get<double>(arg));
}

int NumberOf(UmengMgr::EUmengPaySource source) { return static_cast<int>(source); }

}  // namespace

void UmengMgr::OnCreated() {
  mInstance = this;
  Engine::Log::Info("UmengMgr.Awake");
  std::string error;
  mJavaClass = AnalyticsPlugin::Open(kAnalyticsPluginClass, &error);
  // A failed open is not fatal: mJavaClass stays null and Call tests it each time.
  if (!mJavaClass) Engine::Log::Warning("UmengMgr: no analytics plug-in: " + error);
}

void UmengMgr::OnDestroyed() {
  // A newer instance may have taken the pointer, and clearing it then would cut that one off.
  if (mInstance == this) mInstance = nullptr;
}

void UmengMgr::Call(const char* method, const std::vector<Arg>& args, bool logged) {
  if (logged) {
    std::string text = std::string("UmengMgr.") + method + "(";
    // The separator goes before each argument but the first, so OnEvent("a", "b") is logged as
    // UmengMgr.OnEvent(a, b).
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + TextOf(args[i]);
    Engine::Log::Info(text + ")");
  }
  if (mInstance && mInstance->mJavaClass) mInstance->mJavaClass->CallStatic(method, args);
}

void UmengMgr::SetPlayerLevel(int level) { Call("SetPlayerLevel", {level}); }
void UmengMgr::StartLevel(const std::string& level) { Call("StartLevel", {level}); }
void UmengMgr::FinishLevel(const std::string& level) { Call("FinishLevel", {level}); }
void UmengMgr::FailedLevel(const std::string& level) { Call("FailedLevel", {level}); }

// Both overloads call the plug-in's "Pay"; only the list differs, three values here and five when
// an item is named.
void UmengMgr::Pay(double money, double coin, EUmengPaySource source) { Call("Pay", {money, coin, NumberOf(source)}); }

void UmengMgr::Pay(double money, const std::string& item, int number, double price, EUmengPaySource source) {
  Call("Pay", {money, item, number, price, NumberOf(source)});
}

void UmengMgr::Buy(const std::string& item, int number, double price) { Call("Buy", {item, number, price}); }
void UmengMgr::Use(const std::string& item, int number, double price) { Call("Use", {item, number, price}); }

void UmengMgr::Bonus(const std::string& item, int num, double price, int trigger) {
  Call("Bonus", {item, num, price, trigger});
}

void UmengMgr::OnProfileSignIn(const std::string& sourceName, const std::string& userID) {
  Call("OnProfileSignIn", {sourceName, userID});
}

void UmengMgr::OnProfileSignOff() { Call("OnProfileSignOff", {}); }

void UmengMgr::OnEvent(const std::string& eventName, const std::string& param) { Call("OnEvent", {eventName, param}); }

void UmengMgr::PageBegin(const std::string& pageName) { Call("PageBegin", {pageName}, false); }
void UmengMgr::PageEnd(const std::string& pageName) { Call("PageEnd", {pageName}, false); }
