#pragma once

#include <memory>
#include <string>

namespace Engine {

// Facts about the machine the game runs on, and the one thing it asks of the
// desktop. The desktop answers by default; tests put a fixed one in place.
// Safe to use from any thread.
class Platform {
 public:
  virtual ~Platform() = default;

  // The locale the player reads, as the system writes it ("zh_TW.UTF-8").
  virtual std::string SystemLanguage() const = 0;
  // A stable name of this machine (its host name).
  virtual std::string DeviceName() const = 0;
  // At least 1.
  virtual int ProcessorCount() const = 0;
  // The player's data folder, without a trailing slash.
  virtual std::string DataFolder() const = 0;
  virtual bool IsInternetReachable() const = 0;
  // Opens a web link (http or https only) in the browser; false when refused
  // or the browser could not be started.
  virtual bool OpenURL(const std::string& url) = 0;

  static std::shared_ptr<Platform> Current();
  // Null goes back to the desktop.
  static void SetCurrent(std::shared_ptr<Platform> platform);
};

}  // namespace Engine
