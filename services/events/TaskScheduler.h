#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

// Actions that run on the main loop after a given time, a component on a
// long-lived object.
class TaskScheduler : public Engine::Component {
 public:
  struct Task {
    std::function<void()> mAction;
    // Seconds still to wait.
    float mTimeLeft = 0;
    // Count down by the fixed simulation step instead of the frame's time.
    bool mUseFixedTime = false;
  };

  static TaskScheduler* mInstance;

  static void Schedule(std::function<void()> action, float time, bool useFixedTime = false);

  // Pending tasks, in the order they were scheduled.
  std::vector<Task> mTaskList;

 protected:
  void OnCreated() override;
  // Counts every task that was pending at the start of the frame down once;
  // a task that is due leaves the list before its action runs, and a failing
  // action is logged without stopping the others.
  void OnUpdate() override;
  void OnDestroyed() override;
};
