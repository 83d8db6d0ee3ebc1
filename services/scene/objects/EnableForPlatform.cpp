/*
 * Compares the platform fixed at compile time with the list and hides the object if it is not
 * there.
 */
#include "services/scene/objects/EnableForPlatform.h"

#include <algorithm>

#include "engine/core/Object.h"

std::string EnableForPlatform::CurrentPlatform() {
#if defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "macOS";
#else
  // Any target other than Windows and Apple counts as Linux.
  return "Linux";
#endif
}

bool EnableForPlatform::IsEnabled() const {
  return std::find(mEnablePlatforms.begin(), mEnablePlatforms.end(), CurrentPlatform()) != mEnablePlatforms.end();
}

void EnableForPlatform::Apply() {
  if (!IsEnabled()) GetObject()->Hide();
}
