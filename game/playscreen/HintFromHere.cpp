#include "game/playscreen/HintFromHere.h"

#include "engine/core/Object.h"
#include "services/events/AsyncAction.h"

HintSearch::Budget HintFromHere::Budget() {
  HintSearch::Budget budget;
  budget.mMaxStates = 5'000'000;
  budget.mMaxMoves = 100;
  return budget;
}

bool HintFromHere::Start(const DataOfBoard::BoardData& from, int distanceBound, Finished onFinished) {
  if (IsRunning()) return false;
  auto search = std::make_shared<HintSearch>(from, distanceBound, Budget());
  Helper::AsyncAction* job = Helper::AsyncAction::Start(
      [search](std::stop_token stop) { search->Run(stop); },
      // Runs only while this lives: cancelling, which the destructor does,
      // destroys the job before it can call.
      [this, search, onFinished = std::move(onFinished)] {
        mJob = {};
        if (onFinished) onFinished(*search);
      });
  if (job) mJob = job->GetRef();
  return job != nullptr;
}

bool HintFromHere::IsRunning() const { return static_cast<bool>(mJob); }

void HintFromHere::Cancel() {
  // The worker stops at its next slice; the job's object goes at once
  // rather than waiting for a worker that will never report.
  if (auto* job = static_cast<Helper::AsyncAction*>(mJob.Get())) {
    job->Stop();
    Engine::Object::Destroy(job->GetObject());
  }
  mJob = {};
}
