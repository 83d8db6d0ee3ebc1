#pragma once

#include <string>

namespace Engine {

// Starts SDL's video, events, PNG and font support for as long as it lives
// (and shuts them down after the last instance). Construct one before any
// other SDL-backed object. Without a display, set SDL_VIDEODRIVER=dummy:
// offscreen frames still render in software.
class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool Ok() const { return mOk; }
  const std::string& Error() const { return mError; }

 private:
  bool mOk = false;
  std::string mError;
};

}  // namespace Engine
