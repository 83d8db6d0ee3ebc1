/*
 * Follows a state machine through startup, changes and removals by means of a journal, in which
 * the states note each call they get and its frame. Build makes a scene with three states; a test
 * then runs frames, asks for changes and compares the entries. ChangeState only files a request,
 * and the exit, hide, show and enter calls come in a later frame, so frames must run between
 * asking and checking. Frame numbers are part of the expected entries, so one RunFrames more or
 * less shifts them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "game/playscreen/LogicStateMachine.h"

using namespace Engine;
using Journal = std::vector<std::string>;

namespace {

// A state that writes what happens to it, with the frame, into a journal and
// can act on entering.
class NotingState : public LogicStateBase {
 public:
  NotingState(Journal* journal) : mJournal(journal) {}
  // Runs after the entry is noted and while the machine is still carrying out the change, which
  // lets a test ask for another change from inside one.
  std::function<void()> onEnter;

  void OnStateEnter(const std::string& param) override {
    Note("enter(" + param + ")");
    if (onEnter) onEnter();
  }
  void OnStateExit(const std::string& param) override { Note("exit(" + param + ")"); }

 protected:
  void OnShown() override { Note("shown"); }
  void OnHidden() override { Note("hidden"); }

 private:
  // Uses the name of the object and not of the state, so the state called "Named" appears as C,
  // for example "C.enter()@3".
  void Note(const std::string& what) {
    mJournal->push_back(GetObject()->GetName() + "." + what + "@" + std::to_string(Time::FrameCount()));
  }
  Journal* mJournal;
};

class LogicStateMachineTest : public ::testing::Test {
 protected:
  // A machine "Logic" with the states A, B and C (C named "Named" in the
  // scene), starting in A.
  void Build() {
    game.BuildScene([&] {
      Object* root = Object::Create("Logic");
      machine = root->AddComponent<LogicStateMachine>();
      machine->mStartupStateName = "A";
      for (const char* name : {"A", "B", "C"}) {
        Object* child = Object::Create(name, root);
        // Hidden before the state is added, so that a "shown" entry comes from the machine and not
        // from building the scene.
        child->Hide();
        states.push_back(child->AddComponent<NotingState>(&journal));
      }
      states[2]->mStateName = "Named";
      // A child without a state, which the machine has to pass over: its map ends up with three
      // entries.
      Object::Create("NotAState", root);
    });
  }
  // Hands over the entries so far and leaves the journal empty, so the next check sees only what
  // happened since.
  Journal Take() { return std::exchange(journal, {}); }

  // Declared before the game and so destroyed after it, because members go in reverse order. The
  // states hold a plain pointer to the journal and can still write to it while their scene is
  // taken down.
  Journal journal;
  HeadlessGame game;
  LogicStateMachine* machine = nullptr;
  std::vector<NotingState*> states;
};

TEST_F(LogicStateMachineTest, StartsInItsStartupStateOneFrameAfterStarting) {
  Build();
  LogCapture log;
  // The first frame gathers the states, and the change to A is carried out in the second.
  game.RunFrames(1);
  EXPECT_EQ(machine->mCurState, nullptr) << "the startup change waits one frame";
  EXPECT_EQ(machine->mStateMap.size(), 3u);
  EXPECT_EQ(machine->GetState("Named"), states[2]) << "a name set in the scene is kept";
  EXPECT_EQ(machine->GetState("C"), nullptr);
  EXPECT_EQ(states[0]->mStateMachine, machine);
  game.RunFrames(1);
  EXPECT_EQ(machine->CurStateName(), "A");
  EXPECT_EQ(Take(), (Journal{"A.shown@2", "A.enter()@2"})) << "shown before entering";
  EXPECT_TRUE(log.Contains("Logic:ChangeState to A"));
}

TEST_F(LogicStateMachineTest, AChangeExitsWithAnEmptyParameterAndEntersWithTheGivenOne) {
  Build();
  game.RunFrames(2);
  Take();
  machine->ChangeState("B", "from A");
  EXPECT_EQ(machine->CurStateName(), "A");
  // Two frames have already run, so the whole change falls in frame 3, with the old state out and
  // hidden before the new one is shown.
  game.RunFrames(1);
  EXPECT_EQ(Take(), (Journal{"A.exit()@3", "A.hidden@3", "B.shown@3", "B.enter(from A)@3"}));
  EXPECT_FALSE(states[0]->GetObject()->IsShownSelf());
}

TEST_F(LogicStateMachineTest, AskingForTheCurrentStateDoesNothing) {
  Build();
  game.RunFrames(2);
  Take();
  machine->ChangeState("A", "again");
  game.RunFrames(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LogicStateMachineTest, TwoRequestsInOneFrameAreBothCarriedOutInTheNextInOrder) {
  Build();
  game.RunFrames(2);
  Take();
  // A later request does not replace an earlier one: B is entered and left again within frame 3
  // before C is entered.
  machine->ChangeState("B");
  machine->ChangeState("Named");
  game.RunFrames(1);
  EXPECT_EQ(Take(), (Journal{"A.exit()@3", "A.hidden@3", "B.shown@3", "B.enter()@3", "B.exit()@3", "B.hidden@3",
                             "C.shown@3", "C.enter()@3"}));
  EXPECT_EQ(machine->mCurState, states[2]);
}

TEST_F(LogicStateMachineTest, AChangeAskedForWhileEnteringWaitsAnotherFrame) {
  Build();
  // This request is made in frame 3, while B is being entered, and is carried out in frame 4.
  // Requests filed before a frame run together in it, but one filed during a change does not join
  // them.
  states[1]->onEnter = [&] { machine->ChangeState("Named"); };
  game.RunFrames(2);
  machine->ChangeState("B");
  game.RunFrames(1);
  EXPECT_EQ(machine->CurStateName(), "B");
  game.RunFrames(1);
  EXPECT_EQ(machine->CurStateName(), "Named");
}

TEST_F(LogicStateMachineTest, BadNamesAndRemovalsAreLoggedAndChangeNothing) {
  Build();
  game.RunFrames(2);
  LogCapture log;
  machine->ChangeState("Nowhere");
  game.RunFrames(1);
  EXPECT_EQ(machine->CurStateName(), "A");

  machine->RemoveState("A");
  // Removing an unknown name is passed over without a word: the four texts expected below hold
  // none for it.
  machine->RemoveState("Unknown");
  EXPECT_NE(machine->GetState("A"), nullptr);
  machine->RemoveState("B");
  EXPECT_EQ(machine->GetState("B"), nullptr);

  machine->AddState(states[0]);
  // A state added by hand does not take its object's name as the scene's children do, so without a
  // name of its own it is refused.
  NotingState* unnamed = Object::Create("Loose")->AddComponent<NotingState>(&journal);
  machine->AddState(unnamed);
  EXPECT_EQ(log.Texts(), (Journal{"ChangeState:No state with name Nowhere",
                                  "Can't remove current state [A] from state machine", "State with name A already exist",
                                  "State must have a name!"}));

  // Unlike RemoveState, this drops the current state as well.
  machine->ClearAllStates();
  EXPECT_EQ(machine->mCurState, nullptr);
  EXPECT_TRUE(machine->mStateMap.empty());
}

TEST_F(LogicStateMachineTest, APendingChangeIsLostWithTheMachinesObject) {
  Build();
  game.RegisterScene("Other", [] {});
  // Entering A asks for B and leaves the scene in the same frame.
  states[0]->onEnter = [&] {
    machine->ChangeState("B");
    SceneManager::LoadScene("Other");
  };
  game.RunFrames(4);
  // The frames run well past the one in which B would have been entered. A is hidden as its scene
  // goes but gets no exit call, so a state cannot count on OnStateExit when the scene is left.
  EXPECT_EQ(Take(), (Journal{"A.shown@2", "A.enter()@2", "A.hidden@2"}));
}

}  // namespace
