/*
 * Runs one state at a time out of a map from name to state. Requests go through ChangeState, which
 * only starts a routine; the routine does the switch a frame later, so mCurState is still the old
 * state right after the call.
 */
#include "game/playscreen/LogicStateMachine.h"

#include "engine/core/Object.h"
#include "engine/timing/Wait.h"
#include "engine/log/Log.h"

using Engine::Log;

void LogicStateMachine::OnStart() {
  Engine::Object* self = GetObject();
  for (size_t i = 0; i < self->GetChildCount(); ++i) {
    Engine::Object* child = self->GetChild(i);
    auto* state = child->GetComponent<LogicStateBase>();
    if (!state) continue;
    if (state->mStateName.empty()) state->mStateName = child->GetName();
    AddState(state);
    state->SetStateMachine(this);
    child->Hide();
  }
  // Nothing is current yet, so this request passes the check in ChangeState; until the next frame
  // all registered states stay hidden.
  ChangeState(mStartupStateName, "");
}

void LogicStateMachine::AddState(LogicStateBase* state) {
  if (!state) return;
  if (state->mStateName.empty()) {
    Log::Error("State must have a name!");
    return;
  }
  if (mStateMap.count(state->mStateName)) {
    Log::Error("State with name " + state->mStateName + " already exist");
    return;
  }
  mStateMap[state->mStateName] = state;
  state->SetStateMachine(this);
}

void LogicStateMachine::RemoveState(const std::string& stateName) {
  auto found = mStateMap.find(stateName);
  if (found == mStateMap.end()) return;
  if (found->second == mCurState) {
    Log::Error("Can't remove current state [" + stateName + "] from state machine");
    return;
  }
  mStateMap.erase(found);
}

LogicStateBase* LogicStateMachine::GetState(const std::string& stateName) const {
  auto found = mStateMap.find(stateName);
  return found == mStateMap.end() ? nullptr : found->second;
}

void LogicStateMachine::ClearAllStates() {
  mStateMap.clear();
  mCurState = nullptr;
}

void LogicStateMachine::ChangeState(const std::string& stateName, const std::string& paramToNextState) {
  // Compares with the state current now, not with requests still waiting. With Ready current,
  // asking for Game and then Ready in one frame drops the second request and ends in Game.
  if (mCurState && mCurState->mStateName == stateName) return;
  StartRoutine(ChangeStateImpl(stateName, paramToNextState));
}

// The strings are taken by value because the routine outlives the caller's arguments across the
// wait.
Engine::Routine LogicStateMachine::ChangeStateImpl(std::string stateName, std::string paramToNextState) {
  co_await Engine::WaitForNextFrame();
  // Looked up after the wait, so states added or removed meanwhile count. An unknown name leaves
  // the current state running, without an exit call.
  LogicStateBase* next = GetState(stateName);
  if (!next) {
    Log::Error("ChangeState:No state with name " + stateName);
    co_return;
  }
  if (mCurState) {
    mCurState->OnStateExit("");
    mCurState->GetObject()->Hide();
  }
  // Set between exit and show: exit code still sees the old state as current, while show and enter
  // code already see the new one.
  mCurState = next;
  next->GetObject()->Show();
  next->OnStateEnter(paramToNextState);
  Log::Info(GetObject()->GetName() + ":ChangeState to " + stateName);
}
