#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// Keeps its object only on the listed platforms ("Linux", "Windows", "macOS").
class EnableForPlatform : public Engine::Component {
 public:
  std::vector<std::string> mEnablePlatforms;

  static std::string CurrentPlatform();
  bool IsEnabled() const;

 protected:
  void OnStart() override { Apply(); }
  void OnShown() override { Apply(); }

 private:
  void Apply();
};
