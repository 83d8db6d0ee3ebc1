/*
 * Holds a disconnect callback and runs it at most once, on Reset, on destruction or when another
 * subscription is assigned over it.
 */
#pragma once

#include <functional>
#include <utility>

namespace Engine {

// Ownership of one connection to a Signal; disconnects when destroyed or
// reset. Move-only.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> disconnect) : mDisconnect(std::move(disconnect)) {}
  // A moved-from std::function has an unspecified value, so exchange empties the source; otherwise
  // its destructor might disconnect as well.
  Subscription(Subscription&& other) noexcept : mDisconnect(std::exchange(other.mDisconnect, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      mDisconnect = std::exchange(other.mDisconnect, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    // Emptied before the call, so a callback that leads back into Reset finds nothing to run.
    if (auto disconnect = std::exchange(mDisconnect, nullptr)) disconnect();
  }
  bool IsConnected() const { return static_cast<bool>(mDisconnect); }

 private:
  std::function<void()> mDisconnect;
};

}  // namespace Engine
