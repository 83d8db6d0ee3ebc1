#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace Engine {

// A list of listeners called in the order they connected. Connect returns a
// Subscription that disconnects when it goes away, so a component that keeps
// it as a member can never be called after it is destroyed. Listeners that
// connect or disconnect while the signal is being emitted take effect from the
// next emission; a listener disconnected during an emission is not called.
template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() : mSlots(std::make_shared<Slots>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Subscription Connect(Listener listener) {
    auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
    mSlots->push_back(slot);
    std::weak_ptr<Slots> weakSlots = mSlots;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakSlots, weakSlot] {
      auto slots = weakSlots.lock();
      auto dead = weakSlot.lock();
      if (!slots || !dead) return;
      dead->connected = false;
      std::erase(*slots, dead);
    });
  }

  void Emit(Args... args) const {
    std::vector<std::shared_ptr<Slot>> snapshot = *mSlots;
    for (const auto& slot : snapshot) {
      if (slot->connected) slot->listener(args...);
    }
  }

  size_t ListenerCount() const { return mSlots->size(); }

 private:
  struct Slot {
    Listener listener;
    bool connected;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;
  std::shared_ptr<Slots> mSlots;
};

}  // namespace Engine
