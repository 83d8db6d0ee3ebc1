/*
 * Records links under a lock, even when told to report failure, and hands out a copy.
 */
#include "engine/headless/FixedPlatform.h"

namespace Engine {

bool FixedPlatform::OpenURL(const std::string& url) {
  std::lock_guard lock(mMutex);
  mOpened.push_back(url);
  return openSucceeds;
}

std::vector<std::string> FixedPlatform::OpenedURLs() const {
  std::lock_guard lock(mMutex);
  return mOpened;
}

}  // namespace Engine
