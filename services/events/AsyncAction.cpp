/*
 * Runs a routine on its own thread and brings its end back to the main loop by polling. Start
 * makes the object, and Launch shares two flags with the worker: one set only on success, one set
 * last whatever happened. OnUpdate reads both to join the thread and run the callback.
 */
#include "services/events/AsyncAction.h"

#include <exception>
#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace Helper {

AsyncAction* AsyncAction::Start(std::function<void()> runAction, std::function<void()> onFinishedCallback) {
  // This routine never sees the token, so a stop request only holds back the callback; the routine
  // itself runs to its end.
  return Start(
      [runAction = std::move(runAction)](std::stop_token) {
        if (runAction) runAction();
      },
      std::move(onFinishedCallback));
}

AsyncAction* AsyncAction::Start(std::function<void(std::stop_token)> runAction,
                                std::function<void()> onFinishedCallback) {
  Engine::Object* object = Engine::Object::Create("AsyncAction");
  if (!object) return nullptr;
  AsyncAction* job = object->AddComponent<AsyncAction>();
  job->mOnFinishedCallback = std::move(onFinishedCallback);
  job->Launch(std::move(runAction));
  return job;
}

void AsyncAction::Launch(std::function<void(std::stop_token)> runAction) {
  // Both flags must exist before the thread starts, because the worker copies these pointers when
  // its lambda is built.
  mTaskInfo = std::make_shared<TaskInfo>();
  mWorkerEnded = std::make_shared<std::atomic<bool>>(false);
  // The worker holds its own references, so it may outlive this component.
  mThread = std::thread([run = std::move(runAction), info = mTaskInfo, ended = mWorkerEnded,
                         token = mStopSource.get_token()] {
    try {
      run(token);
      info->SetIsDone(true);
    } catch (const std::exception& e) {
      // Not done: the finished callback never runs for a failed routine.
      Engine::Log::Error(std::string("AsyncAction routine failed: ") + e.what());
    } catch (...) {
      Engine::Log::Error("AsyncAction routine failed: unknown exception");
    }
    // Also reached after a caught exception, so the thread of a failed routine can be joined too.
    ended->store(true);
  });
}

AsyncAction::~AsyncAction() { ReleaseThread(); }

void AsyncAction::Stop() {
  mStopped = true;
  mStopSource.request_stop();
}

void AsyncAction::OnUpdate() {
  if (mThread.joinable() && mWorkerEnded->load()) mThread.join();
  if (mStopped || mFinished || !mTaskInfo || !mTaskInfo->IsDone()) return;
  // Set before the callback, so that another update cannot call it twice.
  mFinished = true;
  // Done is the worker's last step; the join waits only for it to return.
  if (mThread.joinable()) mThread.join();
  if (mOnFinishedCallback) mOnFinishedCallback();
  Engine::Object::Destroy(GetObject());
}

void AsyncAction::OnDestroyed() {
  mStopped = true;
  mStopSource.request_stop();
  ReleaseThread();
}

void AsyncAction::ReleaseThread() {
  // Destroying a joinable std::thread ends the program, so it is joined or detached here. After
  // either one a second call, from the destructor, returns at once.
  if (!mThread.joinable()) return;
  if (mWorkerEnded->load()) {
    mThread.join();
  } else {
    mStopSource.request_stop();
    mThread.detach();
  }
}

}  // namespace Helper
