#pragma once

#include <any>
#include <functional>
#include <memory>

// A bus handler: one method of one target object, taking the event's
// argument (empty when there is none). Two handlers are equal when they name
// the same target and the same method, so a component removes what it added
// by making the handler afresh:
//   EventMgr::AddEventHandler("StarCountChanged", EventCallBack(this, &MenuItem::OnStarCountChanged));
//   EventMgr::RemoveEventHandler("StarCountChanged", EventCallBack(this, &MenuItem::OnStarCountChanged));
class EventCallBack {
 public:
  template <typename T>
  EventCallBack(T* target, void (T::*method)(const std::any& param))
      : mTarget(target),
        mMethod(std::make_shared<MethodOf<T>>(method)),
        mCall([target, method](const std::any& param) { (target->*method)(param); }) {}

  void operator()(const std::any& param) const { mCall(param); }
  bool operator==(const EventCallBack& other) const {
    return mTarget == other.mTarget && mMethod->Equals(*other.mMethod);
  }

 private:
  struct Method {
    virtual ~Method() = default;
    virtual bool Equals(const Method& other) const = 0;
  };
  template <typename T>
  struct MethodOf : Method {
    explicit MethodOf(void (T::*m)(const std::any&)) : method(m) {}
    bool Equals(const Method& other) const override {
      auto* same = dynamic_cast<const MethodOf<T>*>(&other);
      return same && same->method == method;
    }
    void (T::*method)(const std::any&);
  };

  const void* mTarget;
  std::shared_ptr<const Method> mMethod;
  std::function<void(const std::any&)> mCall;
};
