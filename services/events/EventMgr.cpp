#include "services/events/EventMgr.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/timing/Wait.h"
#include "engine/log/Log.h"

EventMgr* EventMgr::mInstance = nullptr;

void EventMgr::OnCreated() { mInstance = this; }

void EventMgr::OnStart() { GetObject()->KeepAlive(); }

void EventMgr::OnDestroyed() {
  // Only the current bus is cleared: a bus that was replaced must not take
  // its successor with it.
  if (mInstance == this) mInstance = nullptr;
}

bool EventMgr::OnMessage(std::string_view message, const std::any& param) {
  if (message != "FireEventFromMessage") return false;
  const std::string* text = TextOf(param);
  FireEventFromMessage(text ? *text : std::string());
  return true;
}

void EventMgr::AddEventHandler(const std::string& eventName, const EventCallBack& handler) {
  if (!mInstance) return;
  std::shared_ptr<HandlerList>& list = mInstance->eventMap[eventName];
  if (!list) list = std::make_shared<HandlerList>();
  if (std::find(list->begin(), list->end(), handler) == list->end()) list->push_back(handler);
}

void EventMgr::RemoveEventHandler(const std::string& eventName, const EventCallBack& handler) {
  if (!mInstance) return;
  auto found = mInstance->eventMap.find(eventName);
  if (found == mInstance->eventMap.end()) return;
  HandlerList& list = *found->second;
  auto at = std::find(list.begin(), list.end(), handler);
  if (at != list.end()) list.erase(at);
  if (list.empty()) mInstance->eventMap.erase(found);
}

void EventMgr::FireEvent(const std::string& eventName, const std::any& mParam) {
  // Handlers may add and remove handlers of this very event while it fires.
  // Walking the live list by position would skip the one after a removed
  // handler, so each step instead looks up the list afresh and calls the
  // first handler this firing has not called yet: one still registered runs
  // once, one removed before its turn does not run. Lists are a handful of
  // handlers long, so the repeated search costs nothing worth a cleverer walk.
  std::vector<EventCallBack> called;
  while (mInstance) {
    auto found = mInstance->eventMap.find(eventName);
    if (found == mInstance->eventMap.end()) return;
    const std::shared_ptr<HandlerList> list = found->second;
    auto next = std::find_if(list->begin(), list->end(), [&](const EventCallBack& handler) {
      return std::find(called.begin(), called.end(), handler) == called.end();
    });
    if (next == list->end()) return;
    // A copy: the handler may change the list and move its elements.
    EventCallBack handler = *next;
    called.push_back(handler);
    handler(mParam);
  }
}

void EventMgr::DelayAction(std::function<void()> action, float time) {
  if (!mInstance) return;
  mInstance->StartRoutine([action = std::move(action), time]() -> Engine::Routine {
    co_await Engine::WaitForSeconds(time);
    if (action) action();
  });
}

void EventMgr::CreateInstance() {
  if (mInstance) return;
  Engine::Object::Create("EventMgr")->AddComponent<EventMgr>();
}

void EventMgr::FireEventFromMessage(const std::string& msg) {
  Engine::Log::Info(msg);
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t amp = msg.find('&'); amp != std::string::npos; amp = msg.find('&', start)) {
    pieces.push_back(msg.substr(start, amp - start));
    start = amp + 1;
  }
  pieces.push_back(msg.substr(start));
  if (pieces.size() < 3) {
    Engine::Log::Error("FireEventFromMessage failed: \"" + msg +
                       "\" is not an event name, \"&&\" and an argument");
    return;
  }
  try {
    FireEvent(pieces[0], pieces[2]);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("FireEventFromMessage failed: ") + e.what());
  } catch (...) {
    Engine::Log::Error("FireEventFromMessage failed: unknown exception");
  }
}
