#pragma once

#include "engine/platform/Platform.h"

namespace Engine {

// The Linux desktop: language and data folder as HostEnvironment finds them,
// the host name, the hardware threads, a network interface that is up, and
// xdg-open for links.
class DesktopPlatform : public Platform {
 public:
  std::string SystemLanguage() const override;
  std::string DeviceName() const override;
  int ProcessorCount() const override;
  std::string DataFolder() const override;
  bool IsInternetReachable() const override;
  bool OpenURL(const std::string& url) override;

  // Only web links go to the browser: xdg-open would also open local files
  // and programs, and a text starting with "-" would read as an option.
  static bool IsWebLink(const std::string& url);
};

}  // namespace Engine
