#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "game/playscreen/LogicStateBase.h"

// A small machine of named states, each a LogicStateBase on a direct child of
// the machine's object. When the machine starts it registers those children
// (hiding them) and asks for its startup state.
//
// A change is carried out one frame after it is asked for, by a routine on
// the machine's object: exit and hide the old state, show and enter the new
// one. Several requests in one frame are all carried out in the next frame,
// in the order made; a request made while entering waits one more frame.
// Asking for the state that is current when asking does nothing at all.
class LogicStateMachine : public Engine::Component {
 public:
  LogicStateBase* mCurState = nullptr;
  std::map<std::string, LogicStateBase*> mStateMap;
  // Set by the scene.
  std::string mStartupStateName;

  // Logs and registers nothing for an empty name or one already taken.
  void AddState(LogicStateBase* state);
  // Unknown names are ignored; the current state is refused (logged).
  void RemoveState(const std::string& stateName);
  LogicStateBase* GetState(const std::string& stateName) const;
  // Forgets every state and the current one, without exit calls.
  void ClearAllStates();
  void ChangeState(const std::string& stateName, const std::string& paramToNextState = "");

  // The current state's name, empty when there is none.
  std::string CurStateName() const { return mCurState ? mCurState->mStateName : std::string(); }

 protected:
  // Derived machines call this first from their own OnStart.
  void OnStart() override;

 private:
  Engine::Routine ChangeStateImpl(std::string stateName, std::string paramToNextState);
};
