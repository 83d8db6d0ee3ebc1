#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Actions posted from any thread, run on the main thread at the start of the
// next frame (after input), in the order posted. Actions posted while the
// queue runs wait for the frame after.
class MainThreadQueue {
 public:
  static MainThreadQueue& Shared();

  void Post(std::function<void()> action);
  // Runs what was posted so far; answers how many ran.
  size_t RunPending();
  // Drops what was posted (a world that ends drops its pending work).
  void Clear();
  size_t PendingCount() const;

 private:
  mutable std::mutex mMutex;
  std::vector<std::function<void()>> mActions;
};

}  // namespace Engine
