#pragma once

#include <vector>

#include "services/GlobalObjs.h"

// The designer of the scene "Start": the long-lived services (GlobalObjs
// with the given installers, the level previews and the fade transition)
// and the logo, then on to the award.
class StartScene {
 public:
  static constexpr const char* kName = "Start";
  static void Build(const std::vector<GlobalObjs::Installer>& installers = GlobalObjs::DefaultInstallers());
  // The long-lived services alone, unless they are there already; also for
  // runs that open a level directly.
  static void CreateServices(const std::vector<GlobalObjs::Installer>& installers);
};
