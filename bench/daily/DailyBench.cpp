// How long the daily puzzle takes to make on the player's machine (one core,
// goal at most 2 s) and how long it is, for each day of four weeks from
// Monday 2026-12-21.
//
//   build/bench/daily/bench_daily
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "solver/DailyPuzzle.h"

namespace {

void BM_DailyPuzzle(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  const int day = 21 + static_cast<int>(state.range(0));
  const DailyPuzzle::Date date = day <= 31 ? DailyPuzzle::Date{2026, 12, day} : DailyPuzzle::Date{2027, 1, day - 31};
  DailyPuzzle::Result result;
  for (auto _ : state) result = DailyPuzzle::Build(date);
  state.SetLabel(DailyPuzzle::Text(date) + " " + result.mCode);
  state.counters["moves"] = result.mMoves;
  state.counters["layouts"] = result.mLayouts;
  state.counters["size"] = result.mBoard ? result.mBoard->Row() : 0;
}

}  // namespace

BENCHMARK(BM_DailyPuzzle)->DenseRange(0, 27)->Iterations(1)->Unit(benchmark::kMillisecond);
