/*
 * Turns a class name into a plug-in object; the log plug-in is the one name it knows, and its
 * switch must be on.
 */
#include "services/analytics/AnalyticsPlugin.h"

#include "services/analytics/AnalyticsLogPlugin.h"

// Writes *error only when it returns null; on success the string keeps its old content.
std::unique_ptr<AnalyticsPlugin> AnalyticsPlugin::Open(const std::string& className, std::string* error) {
  if (className == AnalyticsLogPlugin::kClassName) {
    if (AnalyticsLogPlugin::IsSwitchedOn()) {
      return std::make_unique<AnalyticsLogPlugin>(AnalyticsLogPlugin::DefaultPath());
    }
    *error = "the analytics log is switched off (SHUNT_ANALYTICS)";
    return nullptr;
  }
  *error = className.empty() ? "this build has no analytics plug-in"
                             : "no analytics plug-in class named '" + className + "'";
  return nullptr;
}
