#pragma once

#include <string>

#include "engine/core/Component.h"

class LogicStateMachine;

// One named state of a LogicStateMachine: a component on a child object of
// the machine's object. Only the current state's object is shown, so a
// state's show and hide reactions are its "while current" behaviour; the
// enter and exit calls come after showing and before hiding.
class LogicStateBase : public Engine::Component {
 public:
  // Set by the scene; when left empty the machine names the state after its
  // object when it starts.
  std::string mStateName;
  LogicStateMachine* mStateMachine = nullptr;

  virtual void OnStateEnter(const std::string& param) { (void)param; }
  virtual void OnStateExit(const std::string& param) { (void)param; }
  void SetStateMachine(LogicStateMachine* machine) { mStateMachine = machine; }
};
