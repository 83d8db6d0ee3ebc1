#include "game/playscreen/HintFromHere.h"

#include "engine/core/Object.h"
#include "services/events/AsyncAction.h"
#include "services/events/SlicedAction.h"

HintSearch::Budget HintFromHere::Budget() {
  HintSearch::Budget budget;
  budget.mMaxStates = 5'000'000;
  budget.mMaxMoves = 100;
  return budget;
}

HintFromHere::ERunner HintFromHere::DefaultRunner() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return ERunner::Frames;
#else
  return ERunner::Worker;
#endif
}

bool HintFromHere::Start(const DataOfBoard::BoardData& from, int distanceBound, Finished onFinished,
                         std::vector<DataOfBoard::BoardSnapshotPtr> shortestPath) {
  if (IsRunning()) return false;
  auto search = std::make_shared<HintSearch>(from, distanceBound, Budget(), std::move(shortestPath));
  // Runs only while this lives: cancelling, which the destructor does,
  // destroys the job before it can call.
  auto finished = [this, search, onFinished = std::move(onFinished)] {
    mJob = {};
    if (onFinished) onFinished(*search);
  };
  Engine::Component* job = nullptr;
  if (mRunner == ERunner::Frames) {
    job = Helper::SlicedAction::Start([search] { return search->Step() != HintSearch::EStatus::Running; },
                                      std::move(finished));
  } else {
    job = Helper::AsyncAction::Start([search](std::stop_token stop) { search->Run(stop); }, std::move(finished));
  }
  if (job) mJob = job->GetRef();
  return job != nullptr;
}

bool HintFromHere::IsRunning() const { return static_cast<bool>(mJob); }

void HintFromHere::Cancel() {
  // The search stops at its next slice; the job's object goes at once
  // rather than waiting for a job that will never report.
  if (auto* job = dynamic_cast<Helper::AsyncAction*>(mJob.Get())) job->Stop();
  if (auto* job = dynamic_cast<Helper::SlicedAction*>(mJob.Get())) job->Stop();
  if (Engine::Component* job = mJob.Get()) Engine::Object::Destroy(job->GetObject());
  mJob = {};
}
