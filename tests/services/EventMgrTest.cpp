/*
 * Tests an event bus that keeps a list of handlers under each exact event name and calls them in
 * the order they were added. Listeners write each call into the running test's list through
 * gCalls, and a scripted reaction can then change the bus, fire again or throw in the middle of a
 * firing. Events arrive directly through FireEvent or as text messages that are split into a name
 * and an argument. The fixture creates a bus for each test, because the static calls do nothing
 * without one.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "services/events/EventMgr.h"

using namespace Engine;

namespace {

// Points at the running test's list from SetUp to TearDown. Listeners use it without a null check,
// so no event may reach them outside that time.
std::vector<std::string>* gCalls = nullptr;

// A handler owner whose reactions tests script.
struct Listener {
  std::string name;
  std::function<void(Listener&)> react;
  // The call is recorded before the reaction runs, so a listener that throws or removes itself
  // still shows up. A missing text gives "A" and an empty one "A:", which keeps the two cases
  // apart.
  void OnEvent(const std::any& param) {
    const std::string* text = EventMgr::TextOf(param);
    gCalls->push_back(name + (text ? ":" + *text : ""));
    if (react) react(*this);
  }
  void OnOther(const std::any&) { gCalls->push_back(name + " other"); }
  // Builds a new but equal handler on every call, which is why tests can remove with a fresh one.
  // It holds the listener's address, so the listener must stay where it is while registered.
  EventCallBack Handler() { return EventCallBack(this, &Listener::OnEvent); }
};

class EventMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls = &calls;
    EventMgr::CreateInstance();
    ASSERT_NE(EventMgr::mInstance, nullptr);
  }
  void TearDown() override { gCalls = nullptr; }
  // Counts event names, not handlers: three handlers under one name give 1.
  size_t ListCount() const { return EventMgr::mInstance->eventMap.size(); }

  std::vector<std::string> calls;
  HeadlessGame game;
  Listener a{"A", {}}, b{"B", {}}, c{"C", {}};
};

TEST_F(EventMgrTest, EqualHandlersAreKeptOnceAndRemovedByAFreshCopy) {
  EventMgr::AddEventHandler("Ev", a.Handler());
  // Same target and same method as the line before, so it is not added again and "A:x" appears
  // once.
  EventMgr::AddEventHandler("Ev", EventCallBack(&a, &Listener::OnEvent));
  EventMgr::AddEventHandler("Ev", EventCallBack(&a, &Listener::OnOther));  // same target, other method
  EventMgr::FireEvent("Ev", std::string("x"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A:x", "A other"}));
  EventMgr::RemoveEventHandler("Ev", EventCallBack(&b, &Listener::OnEvent));
  EventMgr::RemoveEventHandler("Nope", a.Handler());
  EXPECT_EQ(EventMgr::mInstance->eventMap.at("Ev")->size(), 2u) << "removing what is not there changes nothing";
  EventMgr::RemoveEventHandler("Ev", a.Handler());
  EventMgr::RemoveEventHandler("Ev", EventCallBack(&a, &Listener::OnOther));
  EXPECT_EQ(ListCount(), 0u) << "an emptied name leaves the map";
  EventMgr::AddEventHandler("Ev", b.Handler());
  calls.clear();
  EventMgr::FireEvent("Ev");
  EventMgr::FireEvent("ev");  // names are exact
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(EventMgrTest, ChangesDuringAFiringCallEveryHandlerStillRegisteredOnce) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::string> expected;
  };
  // Declared outside the table because the reactions capture it by reference and run later, in the
  // loop.
  Listener late{"Late", {}};
  const Case cases[] = {
      {"A removes itself: B and C are still called",
       [&] { a.react = [&](Listener& self) { EventMgr::RemoveEventHandler("Ev", self.Handler()); }; },
       {"A", "B", "C"}},
      {"B removes itself and A: C is still called",
       [&] {
         // A has already been called and sits before B, so both removals shift C to the front of
         // the list. A firing that only counted positions would step past C.
         b.react = [&](Listener& self) {
           EventMgr::RemoveEventHandler("Ev", self.Handler());
           EventMgr::RemoveEventHandler("Ev", a.Handler());
         };
       },
       {"A", "B", "C"}},
      {"B adds a handler: it is called in the same firing",
       [&] { b.react = [&](Listener&) { EventMgr::AddEventHandler("Ev", late.Handler()); }; },
       {"A", "B", "C", "Late"}},
      {"A removes C: C is not called",
       [&] { a.react = [&](Listener&) { EventMgr::RemoveEventHandler("Ev", c.Handler()); }; },
       {"A", "B"}},
      {"B removes A and adds it again: A is not called twice",
       [&] {
         // A comes back at the end of the list, behind C, where the firing has not been yet. It
         // must remember that A was called, or the result would be A, B, C, A.
         b.react = [&](Listener&) {
           EventMgr::RemoveEventHandler("Ev", a.Handler());
           EventMgr::AddEventHandler("Ev", a.Handler());
         };
       },
       {"A", "B", "C"}},
      {"A removes everything and adds B again: B, still registered, is called once",
       [&] {
         // The name is emptied and filled again while it is firing. The firing has to go on with
         // what is registered now: B is called from its new place, and C stays out.
         a.react = [&](Listener&) {
           for (Listener* l : {&a, &b, &c}) EventMgr::RemoveEventHandler("Ev", l->Handler());
           EventMgr::AddEventHandler("Ev", b.Handler());
         };
       },
       {"A", "B"}},
      {"B fires a nested event that runs to its end inside",
       [&] {
         // The inner firing finishes within B's call, so Late comes before C, and the outer firing
         // then carries on where it was.
         EventMgr::AddEventHandler("Inner", late.Handler());
         b.react = [&](Listener&) { EventMgr::FireEvent("Inner"); };
       },
       {"A", "B", "Late", "C"}},
  };
  for (const Case& test : cases) {
    // Drops what earlier cases registered, such as Late, so that each case starts with A, B and C
    // alone.
    EventMgr::mInstance->eventMap.clear();
    a.react = b.react = c.react = nullptr;
    for (Listener* l : {&a, &b, &c}) EventMgr::AddEventHandler("Ev", l->Handler());
    // Runs after the three are registered and the reactions are reset, since each case sets only
    // the reactions it needs.
    test.arrange();
    calls.clear();
    EventMgr::FireEvent("Ev");
    EXPECT_EQ(calls, test.expected) << test.what;
  }
}

TEST_F(EventMgrTest, AThrowingHandlerEndsTheFiringAndReachesTheCaller) {
  a.react = [](Listener&) { throw std::runtime_error("handler failed"); };
  EventMgr::AddEventHandler("Ev", a.Handler());
  EventMgr::AddEventHandler("Ev", b.Handler());
  EXPECT_THROW(EventMgr::FireEvent("Ev"), std::runtime_error);
  // A is recorded because it notes the call before it throws. B is never reached.
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventMgrTest, MessagesFireTheirEventWithTheWholeArgument) {
  EventMgr::AddEventHandler("UpdateProductPrice", a.Handler());
  struct Case {
    const char* msg;
    std::vector<std::string> calls;
    bool error;
  };
  // The name ends at the first "&&" and the argument at the next one, so "yes&&ignored" passes on
  // "yes" while a "|" stays part of the argument. A message without "&&" is an error, but a name
  // nobody handles is not.
  const Case cases[] = {
      {"UpdateProductPrice&&tip_5|$0.99", {"A:tip_5|$0.99"}, false},
      {"UpdateProductPrice&&", {"A:"}, false},
      {"UpdateProductPrice&&yes&&ignored", {"A:yes"}, false},
      {"UpdateProductPrice", {}, true},
      {"UpdateProductPrice&yes", {}, true},
      {"Unhandled&&x", {}, false},
  };
  for (const Case& test : cases) {
    calls.clear();
    // A new capture for each case, so that the first entry is this case's own message.
    LogCapture capture;
    EventMgr::mInstance->FireEventFromMessage(test.msg);
    EXPECT_EQ(calls, test.calls) << test.msg;
    // Stops the test here if nothing was logged, because the next check reads entry 0.
    ASSERT_GE(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, test.msg) << "the message is logged first";
    EXPECT_EQ(capture.Count("FireEventFromMessage failed"), test.error ? 1u : 0u) << test.msg;
  }
}

TEST_F(EventMgrTest, HandlerFailureFromAMessageIsLogged) {
  a.react = [](Listener&) { throw std::runtime_error("bad price"); };
  EventMgr::AddEventHandler("UpdateProductPrice", a.Handler());
  LogCapture capture;
  EventMgr::mInstance->FireEventFromMessage("UpdateProductPrice&&p|1");
  // Messages catch what a handler throws and log its text, unlike FireEvent, which lets the
  // exception through to its caller.
  EXPECT_EQ(capture.Count("FireEventFromMessage failed: bad price"), 1u);
}

TEST_F(EventMgrTest, DelayedActionRunsOnceAfterItsTimeOnTheBusObject) {
  int runs = 0;
  EventMgr::DelayAction([&] { ++runs; }, 0.2f);
  // An empty action is accepted and does nothing when its time comes.
  EventMgr::DelayAction(nullptr, 0.1f);
  // At 60 frames a second 0.2 seconds are 12 frames: after 11 the action is still waiting, and the
  // twelfth runs it.
  game.RunFrames(11);
  EXPECT_EQ(runs, 0);
  game.RunFrames(1);
  EXPECT_EQ(runs, 1);
  game.RunFrames(30);
  EXPECT_EQ(runs, 1);
  EventMgr::DelayAction([&] { ++runs; }, 0.5f);
  Object::Destroy(EventMgr::mInstance->GetObject());
  // Twice the frames that the half second needs, so the action would have run by now if it had
  // survived.
  game.RunFrames(60);
  EXPECT_EQ(runs, 1) << "lost with the bus object";
}

TEST_F(EventMgrTest, BusSurvivesSceneLoadsAndClearsItselfWhenDestroyed) {
  game.RegisterScene("Menu", [] {});
  game.RunFrames(1);  // the bus starts and keeps its object
  EventMgr* bus = EventMgr::mInstance;
  game.LoadScene("Menu");
  EXPECT_EQ(EventMgr::mInstance, bus);
  EventMgr::CreateInstance();
  EXPECT_EQ(Object::FindObjectsOfType<EventMgr>().size(), 1u) << "no second bus while one is current";
  Object::Destroy(bus->GetObject());
  // The destroyed bus gives up the current place by the end of this frame, so the calls below find
  // no bus.
  game.RunFrames(1);
  EXPECT_EQ(EventMgr::mInstance, nullptr);
  EventMgr::AddEventHandler("Ev", a.Handler());
  EventMgr::FireEvent("Ev");
  // A delay of 0 would be due within the two frames below, so an empty list shows that the action
  // was dropped.
  EventMgr::DelayAction([&] { calls.push_back("late"); }, 0);
  game.RunFrames(2);
  EXPECT_TRUE(calls.empty()) << "without a bus everything is silently ignored";
}

TEST_F(EventMgrTest, ReplacedBusDoesNotClearItsSuccessor) {
  EventMgr* first = EventMgr::mInstance;
  // Adding the component makes it the current bus at once, although the first one still exists.
  EventMgr* second = Object::Create("Second")->AddComponent<EventMgr>();
  EXPECT_EQ(EventMgr::mInstance, second);
  // A bus being destroyed may clear the current instance only if that is itself, or the second
  // would be lost here.
  Object::Destroy(first->GetObject());
  game.RunFrames(1);
  EXPECT_EQ(EventMgr::mInstance, second);
}

}  // namespace

namespace {

TEST_F(EventMgrTest, NativeMessagesReachTheBusObjectByName) {
  EventMgr::AddEventHandler("IsInEurope", a.Handler());
  // Messages from outside find the bus by its object's name, so renaming that object would cut
  // them off.
  Object* bus = Object::Find("EventMgr");
  ASSERT_NE(bus, nullptr);
  EXPECT_TRUE(bus->SendMessage("FireEventFromMessage", std::string("IsInEurope&&yes")));
  EXPECT_EQ(calls, (std::vector<std::string>{"A:yes"}));
  // Starts after the first message, which is logged too, so that the exact comparison below sees
  // only the missing receiver.
  LogCapture capture;
  EXPECT_FALSE(bus->SendMessage("NoSuchMessage"));
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"SendMessage NoSuchMessage has no receiver on 'EventMgr'"}));
  bus->Hide();
  EXPECT_FALSE(bus->SendMessage("FireEventFromMessage", std::string("IsInEurope&&no")));
  EXPECT_EQ(calls.size(), 1u) << "a hidden object receives nothing";
}

}  // namespace
