/*
 * Keeps a list of delayed actions on the current instance and counts them down once per update,
 * running those that are due. Schedule works only while an instance exists; otherwise it logs an
 * error and drops the action.
 */
#include "services/events/TaskScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Time.h"
#include "engine/log/Log.h"

TaskScheduler* TaskScheduler::mInstance = nullptr;

void TaskScheduler::OnCreated() { mInstance = this; }

void TaskScheduler::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void TaskScheduler::Schedule(std::function<void()> action, float time, bool useFixedTime) {
  if (!mInstance) {
    Engine::Log::Error("TaskScheduler is not initialized: add a TaskScheduler to a global object first");
    return;
  }
  mInstance->mTaskList.push_back({std::move(action), time, useFixedTime});
}

void TaskScheduler::OnUpdate() {
  float frameTime = Engine::Time::DeltaTime();
  float fixedStep = Engine::Time::FixedDeltaTime();
  // Tasks scheduled by the actions below join the end and wait for the next frame.
  size_t pending = mTaskList.size();
  size_t at = 0;
  // The index moves on only past a task that stays, because erasing a due one shifts the next task
  // into its place.
  for (size_t counted = 0; counted < pending; ++counted) {
    Task& task = mTaskList[at];
    task.mTimeLeft -= task.mUseFixedTime ? fixedStep : frameTime;
    if (task.mTimeLeft > 0) {
      ++at;
      continue;
    }
    // Moved out before the erase, which invalidates the task reference; the action may also
    // schedule more and so reallocate the list.
    std::function<void()> action = std::move(task.mAction);
    mTaskList.erase(mTaskList.begin() + static_cast<std::ptrdiff_t>(at));
    try {
      if (action) action();
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("TaskScheduler task failed: ") + e.what());
    } catch (...) {
      Engine::Log::Error("TaskScheduler task failed: unknown exception");
    }
  }
}
