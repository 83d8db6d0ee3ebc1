// How fast a layout is unsolved: its whole reachable set explored, the
// distances to the goal measured from all goals at once, the hardest start
// and its solution read off. One core.
//
//   build/bench/unsolve/bench_unsolve
#include <benchmark/benchmark.h>

#include "board/BoardText.h"
#include "solver/layouts/Unsolver.h"

namespace {

struct Layout {
  const char* name;
  std::vector<std::string> rows;
};

// A 6 x 6 layout of squares and straight blocks whose set holds 890,456
// states (13.5 million slide results), an expert 6 x 6 layout of straight
// blocks (a small set, a long hardest start: the usual case while climbing),
// and a shipped 8 x 8 level whose set holds 8.8 million states.
const Layout kLayouts[] = {
    {"6x6_890k_states", {"AA...B", "II...B", "CRR.DD", "C.EEDD", "FFGG..", "FF..HH"}},
    {"6x6_expert", {"AABCC.", "DDB.EF", "GRR.EF", "GHHHEF", "G..IJJ", "KK.ILL"}},
    {"8x8_8.8M_states",
     {".....AB.", "..CDDAB.", "EEC.F.BG", "RRC.F.BG", "..C.HIIJ", "KKK.H..J", ".L......", ".LMMMNN."}},
};

void BM_Unsolve(benchmark::State& state) {
  const Layout& layout = kLayouts[state.range(0)];
  state.SetLabel(layout.name);
  const auto board = DataOfBoard::BoardText::FromRows(layout.rows);
  Unsolver unsolver;
  UnsolveResult result;
  for (auto _ : state) {
    result = unsolver.Run(*board, Unsolver::kDefaultMaxStates);
    benchmark::DoNotOptimize(result.mMoves);
  }
  state.counters["states"] = static_cast<double>(result.mStates);
  state.counters["moves"] = result.mMoves;
  state.counters["states_per_s"] =
      benchmark::Counter(static_cast<double>(result.mStates), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["slides_per_s"] =
      benchmark::Counter(static_cast<double>(result.mSlideResults), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_state"] = static_cast<double>(result.mPeakBytes) / static_cast<double>(result.mStates);
}
BENCHMARK(BM_Unsolve)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
