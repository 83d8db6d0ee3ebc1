#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

// The analytics service's native class as the facade sees it: static methods
// called by name, with their arguments in order. The class is chosen by name
// when the facade starts, as a phone build opens its native plug-in class.
class AnalyticsPlugin {
 public:
  using Arg = std::variant<int, double, std::string>;

  virtual ~AnalyticsPlugin() = default;

  virtual void CallStatic(const std::string& method, const std::vector<Arg>& args) = 0;

  // The plug-in class of that name, or null with the reason in *error (no
  // such class, or the class is switched off on this machine).
  static std::unique_ptr<AnalyticsPlugin> Open(const std::string& className, std::string* error);
};
