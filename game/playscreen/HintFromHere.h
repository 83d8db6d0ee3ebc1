#pragma once

#include <functional>
#include <memory>

#include "board/BoardData.h"
#include "engine/core/Ref.h"
#include "solver/search/HintSearch.h"

namespace Engine {
class Component;
}

// The hint's search for the shortest way on from the player's board, run
// off the frame on a background job; the finished callback runs on the main
// loop. Cancelling (or destroying this) drops the result: the search stops
// at its next slice and nothing is called.
//
// Where there are threads the job is a worker that runs the whole search;
// a build without them (a browser page) runs the search's slices on the main
// loop, a few each frame. Both give the same answer.
class HintFromHere {
 public:
  using Finished = std::function<void(const HintSearch&)>;
  enum class ERunner { Worker, Frames };

  // What this build has: a worker, or frames only.
  static ERunner DefaultRunner();

  // What a hint may spend before it falls back to a restart with the
  // level's own solution: five million states, a few seconds on one core
  // and some 80 MB at the peak. Given the level's stored solution, about
  // one position in a hundred on 8x8 boards needs more than two million and
  // one in a hundred and twenty-five more than five (bench/hint).
  static HintSearch::Budget Budget();

  explicit HintFromHere(ERunner runner = DefaultRunner()) : mRunner(runner) {}
  HintFromHere(const HintFromHere&) = delete;
  HintFromHere& operator=(const HintFromHere&) = delete;
  ~HintFromHere() { Cancel(); }

  // False, starting nothing, while a search runs.
  // `shortestPath`: the states of the level's stored solution from its
  // start, when it has one (see HintSearch).
  bool Start(const DataOfBoard::BoardData& from, int distanceBound, Finished onFinished,
             std::vector<DataOfBoard::BoardSnapshotPtr> shortestPath = {});
  bool IsRunning() const;
  void Cancel();

 private:
  ERunner mRunner;
  Engine::Ref<Engine::Component> mJob;
};
