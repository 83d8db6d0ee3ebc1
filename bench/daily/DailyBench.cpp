// How long the daily puzzle takes to make on the player's machine (one core,
// goal at most 2 s) and how long it is, for each day of eight weeks from
// Monday 2026-12-21: size, moves (each weekday has its range), layouts
// unsolved and the steps the walk took away from its start.
//
//   taskset -c 4 build/bench/daily/bench_daily --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/log/Log.h"
#include "solver/layouts/DailyPuzzle.h"

namespace {

DailyPuzzle::Date DayOfTheRun(int offset) {
  using namespace std::chrono;
  const year_month_day day{sys_days{year{2026} / December / 21} + days{offset}};
  return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day()))};
}

void BM_DailyPuzzle(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  const DailyPuzzle::Date date = DayOfTheRun(static_cast<int>(state.range(0)));
  DailyPuzzle::Result result;
  for (auto _ : state) result = DailyPuzzle::Build(date);
  const DailyPuzzle::Tier tier = DailyPuzzle::TierFor(DailyPuzzle::Weekday(date));
  state.SetLabel(DailyPuzzle::Text(date) + " " + result.mCode);
  state.counters["size"] = result.mBoard ? result.mBoard->Row() : 0;
  state.counters["moves"] = result.mMoves;
  state.counters["aim"] = tier.aim;
  state.counters["layouts"] = result.mLayouts;
  state.counters["changes"] = result.mChanges;
}

}  // namespace

BENCHMARK(BM_DailyPuzzle)->DenseRange(0, 55)->Iterations(1)->Unit(benchmark::kMillisecond);
