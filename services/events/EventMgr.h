#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/events/EventCallBack.h"

// The process-wide bus of named events, a component on a long-lived object.
// Handlers run synchronously, in the order they were added, on the thread
// that fires (the main thread). Without a current bus every operation does
// nothing, silently.
class EventMgr : public Engine::Component {
 public:
  using HandlerList = std::vector<EventCallBack>;

  static EventMgr* mInstance;

  static void AddEventHandler(const std::string& eventName, const EventCallBack& handler);
  static void RemoveEventHandler(const std::string& eventName, const EventCallBack& handler);
  // Every handler registered when the event fires runs once, unless it is
  // removed before its turn; handlers added while it fires are called in the
  // same firing, after those already there. A handler that throws ends the
  // firing and the failure reaches the caller.
  static void FireEvent(const std::string& eventName, const std::any& mParam = {});
  // Runs the action once, `time` seconds of game time from now, on the bus
  // object (lost if that object goes first).
  static void DelayAction(std::function<void()> action, float time);
  // Makes an object "EventMgr" with a bus unless one is current.
  static void CreateInstance();

  // A message from outside the game: the event name, "&&", the argument.
  // Also reached as the message "FireEventFromMessage" sent to the bus
  // object ("EventMgr") with the text as its argument.
  void FireEventFromMessage(const std::string& msg);

  // The text of an event argument, or null when it is not text.
  static const std::string* TextOf(const std::any& param) { return std::any_cast<std::string>(&param); }

  // Event name → its handlers. A firing holds the list it is looking at, so
  // a name dropped by a handler leaves that list alive until the handler returns.
  std::map<std::string, std::shared_ptr<HandlerList>> eventMap;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  bool OnMessage(std::string_view message, const std::any& param) override;
};
