#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace Engine {

// A platform whose facts a test sets; links are recorded, not opened.
//   auto platform = std::make_shared<FixedPlatform>();
//   platform->dataFolder = temp.Path();
//   Platform::SetCurrent(platform);   …   Platform::SetCurrent(nullptr);
class FixedPlatform : public Platform {
 public:
  std::string language = "en_US.UTF-8";
  std::string deviceName = "test-device";
  int processorCount = 4;
  std::string dataFolder = "/tmp/shunt-test";
  bool internetReachable = true;
  bool openSucceeds = true;

  std::string SystemLanguage() const override { return language; }
  std::string DeviceName() const override { return deviceName; }
  int ProcessorCount() const override { return processorCount; }
  std::string DataFolder() const override { return dataFolder; }
  bool IsInternetReachable() const override { return internetReachable; }
  bool OpenURL(const std::string& url) override;

  std::vector<std::string> OpenedURLs() const;

 private:
  mutable std::mutex mMutex;
  std::vector<std::string> mOpened;
};

}  // namespace Engine
