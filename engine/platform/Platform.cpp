/*
 * Keeps the process's one platform in a mutex-guarded slot and makes the desktop one on demand,
 * including after a reset to null.
 */
#include "engine/platform/Platform.h"

#include <mutex>

#include "engine/platform/DesktopPlatform.h"

namespace Engine {
namespace {

struct Slot {
  std::mutex mutex;
  std::shared_ptr<Platform> current;
};

Slot& TheSlot() {
  static Slot slot;
  return slot;
}

}  // namespace

std::shared_ptr<Platform> Platform::Current() {
  Slot& slot = TheSlot();
  std::lock_guard lock(slot.mutex);
  if (!slot.current) slot.current = std::make_shared<DesktopPlatform>();
  // The caller shares ownership, so its platform outlives a SetCurrent on another thread.
  return slot.current;
}

void Platform::SetCurrent(std::shared_ptr<Platform> platform) {
  Slot& slot = TheSlot();
  std::lock_guard lock(slot.mutex);
  slot.current = std::move(platform);
}

}  // namespace Engine
