#pragma once

#include <cstdint>
#include <functional>

#include "engine/timing/Ease.h"

namespace Engine {

class Tween;

// Refers to a tween of the current world; setters chain, and a handle to a
// tween that is over does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : mId(id) {}

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  // -1 for an endless loop.
  TweenHandle& SetLoops(int loops);
  TweenHandle& OnComplete(std::function<void()> action);
  void Kill();
  bool IsActive() const;
  uint64_t GetId() const { return mId; }

 private:
  Tween* Find() const;
  uint64_t mId = 0;
};

}  // namespace Engine
