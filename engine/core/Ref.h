#pragma once

#include <memory>

namespace Engine {

// Shared between an object (or component) and every Ref to it; cleared when
// the engine frees the thing at the end of the frame it was destroyed in.
struct LifeToken {
  bool alive = true;
};

// A weak reference to an engine object or component: Get() answers null once
// the target has been freed. Main thread only, like the objects themselves.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target, std::shared_ptr<LifeToken> token) : mTarget(target), mToken(std::move(token)) {}

  T* Get() const { return mToken && mToken->alive ? mTarget : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* mTarget = nullptr;
  std::shared_ptr<LifeToken> mToken;
};

}  // namespace Engine
