/*
 * Collects actions under a mutex and runs them in batches outside it, so an action may itself call
 * Post without deadlock.
 */
#include "engine/platform/MainThreadQueue.h"

namespace Engine {

MainThreadQueue& MainThreadQueue::Shared() {
  static MainThreadQueue queue;
  return queue;
}

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard lock(mMutex);
  mActions.push_back(std::move(action));
}

size_t MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mMutex);
    // Taking the whole list leaves an empty one for later posts.
    due.swap(mActions);
  }
  for (auto& action : due) {
    if (action) action();
  }
  return due.size();
}

void MainThreadQueue::Clear() {
  // Declared before the lock so it is destroyed after the unlock: destructors of captured objects
  // may then use the queue.
  std::vector<std::function<void()>> dropped;
  std::lock_guard lock(mMutex);
  dropped.swap(mActions);
}

size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(mMutex);
  return mActions.size();
}

}  // namespace Engine
