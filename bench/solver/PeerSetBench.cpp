// Our exact search and our Unsolver over a fixed set of 6 x 6 puzzles in the
// one-line notation other solvers read, so that a peer can be run on the
// very same boards: the hardest shipped levels that the notation can hold
// (straight blocks of two and three cells only; the level ids are their
// names), a 48-move start of our expert climb ("climbed-48") and the
// hardest start of a layout of our own, found by the Unsolver. One core,
// processor time.
//
//   taskset -c 2 build/bench/solver/bench_peer_set
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/BoardText.h"
#include "board/OneLineBoard.h"
#include "engine/log/Log.h"
#include "solver/search/ExactSearch.h"
#include "solver/search/ExactStrategy.h"
#include "solver/layouts/Unsolver.h"

using DataOfBoard::BoardData;
using DataOfBoard::OneLineBoard;

namespace {

struct Puzzle {
  const char* name;
  const char* line;
};

const Puzzle kShipped[] = {
    {"climbed-48", "BBBCDEFGGCDEF.AAD.HHI....JIKK..JLLMM"},
    {"level-527", "BBBCCDEE...DFAA..DFGHHIIFGJKLLMMJK.."},
    {"level-526", "B.CCCDBEEFGDAAHFGIJJHKGI...KLL.MMNN."},
    {"level-525", "BBBCCDEFF..DEAA..DEGHHII.GJKLLMMJK.."},
    {"level-504", "BBCDD.EEC.F.GAA.FHGIIIFHG..J..KK.JLL"},
    {"level-524", "B.CC..BDDD.EAAFGHEIIFGHE...JKK.LLJ.."},
    {"level-503", "BCC.DEBFG.DEBFGAAHIIJK.H..JKLL.MMNN."},
    {"level-523", "B.CCCDBEEFGDAAHFG.IIHJG....JKK.LLMM."},
    {"level-522", "BCCC..BDDDE.AAFGE.HHFGE....IJJ.KKI.."},
    {"level-521", ".BBCDDEEFC.GAAF..GH.IJJKH.ILLKHMMNN."},
    {"level-520", "BBBC....DCEEAAD..FG.DHHFGIIIJKLLMMJK"},
    {"level-519", "BCDDE.BC.FEGBAAFHG..I.HJ..IKKJLLLMMJ"},
    {"level-518", ".BBBCDEE.FCDAA.FGHIJJKGHI.LKMMNNL..."},
    {"level-517", "BCCC.DBEEF.DAAGFHIJJGKHI...KLL.MMNN."},
    {"level-516", "B.CCDDBEEE.FAAGH.F..GHII.JJJ.K..LL.K"},
    {"level-515", "B.CCC.B..DE.AA.DEFGGGHEF..IHJJKKI..."},
    {"level-514", "BCCCDEBFFGDEAAHG.EIIHJ.....JKK.LLMM."},
    {"level-513", "BCCC.DBEEF.DAAGFHDIIGJH....JKKLLMM.."},
    {"level-502", ".BC.DD.BC..EAAC..EFGGHHEFIIJK.LLLJK."},
    {"level-501", ".BCCCD.B...D.AAEFGHHIEFGJ.IKKGJ.ILLL"},
    {"level-500", "BB.C..D..CEEDFAAGHDFIIGHJJK.GLMMKNNL"},
    {"level-512", "BCCDEEBFFD.GAAHI.G..HIJJ..HKK..LLMM."},
    {"level-511", "..BCCCDDBE..FAAE.GFHHIIGJJKK.GLLLMM."},
    {"level-510", "BCCCDEB.FFDEAAGHDIJJGH.I...KLLMM.K.."},
    {"level-509", "B.CDDDB.CEFFBAAE.G.H..IG.HJJIKLLMMIK"},
    {"level-508", "BCCDDEB.FGGEAAFH.....HIIJJJHK.LLMMK."},
    {"level-499", "..BCCC..BDEE.AAD...FGGH..FIIHJKKLLHJ"},
    {"level-507", "..BCDD..BCEFAABGEF...GHHI.JJ.KILLL.K"},
    {"level-506", "B.CDDDB.CE..BAAE.FGGHH.FIIJJ.FKKLL.."},
    {"level-498", ".BBBCC..DEEFAAD..FGHHIIFGJJKL.MM.KL."},
    {"level-505", "BCDDEEBC.FG.BAAFGHIIJ.GH..JKKH.LLMM."},
    {"level-497", "BCCDDEB.FGGEAAFH.....HIIJJJHK.LLL.K."},
    {"level-496", ".BBCCD..EFFDAAEG.DHIIG..H..GJJHKKK.."},
    {"level-495", "BBBCD.EFFCD.EAAG..E.HGII..HJJKLLL..K"},
    {"level-494", "BBC.DDEEC..FGAA.HFGIIIHFG..JKKLL.JMM"},
    {"level-493", "BBBCD...ECDFAAE.DFGHH.IIGJJJ.KLL...K"},
    {"level-492", "BCCDDDB.EEFGAAH.FG..HIIG.JJK..LLLKMM"},
    {"level-491", "BC.DEEBC.D.FGC.AAFGHHHIJKKL.IJ..L.MM"},
    {"level-490", "BBCC..D..EFFDAAEGHDIJJGH.IKLLLMMK..."},
    {"level-489", "B.CCDDB..EFFAAGE.H..GIIHJJJ.KLMMNNKL"},
};

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The shipped lines and, last, the hardest start of a layout of straight
// blocks (47 moves).
std::vector<std::unique_ptr<BoardData>> PuzzleSet() {
  std::vector<std::unique_ptr<BoardData>> boards;
  for (const Puzzle& puzzle : kShipped) boards.push_back(OneLineBoard::FromLine(puzzle.line));
  const auto layout = DataOfBoard::BoardText::FromRows({"AABCC.", "DDB.EF", "GRR.EF", "GHHHEF", "G..IJJ", "KK.ILL"});
  Unsolver unsolver;
  boards.push_back(BoardData::CreateFromSnapshot(*unsolver.Run(*layout, Unsolver::kDefaultMaxStates, false).mHardest));
  return boards;
}

// `picked`: each puzzle by the search the strategy picks for it (the lines
// carry no stored solution), as `shunt-tool solve --exact` solves it.
void ExactOnSet(benchmark::State& state, bool picked) {
  Engine::Log::SetTerminalEnabled(false);
  const auto boards = PuzzleSet();
  double seconds = 0;
  uint64_t slides = 0, visited = 0, moves = 0;
  for (auto _ : state) {
    const double started = ThreadSeconds();
    for (const auto& board : boards) {
      std::vector<DataOfBoard::BoardSnapshotPtr> chain;
      const ExactSearchResult result =
          picked ? ExactStrategy::Run(*board, {}, chain) : ExactSearch::Run(*board, {}, chain);
      slides += result.mStats.mSlideResults;
      visited += result.mStats.mVisited;
      moves += static_cast<uint64_t>(result.mMoves);
    }
    seconds += ThreadSeconds() - started;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["puzzles"] = static_cast<double>(boards.size());
  state.counters["cpu_ms"] = seconds * 1000.0 / iterations;
  state.counters["moves"] = static_cast<double>(moves) / iterations;
  state.counters["visited"] = static_cast<double>(visited) / iterations;
  state.counters["slides/s"] = static_cast<double>(slides) / seconds;
}

void UnsolveOnSet(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  const auto boards = PuzzleSet();
  Unsolver unsolver;
  double seconds = 0;
  uint64_t states = 0;
  // Memory per state of the largest set; the small ones are mostly the
  // tables' least sizes.
  UnsolveResult largest;
  for (auto _ : state) {
    const double started = ThreadSeconds();
    for (const auto& board : boards) {
      const UnsolveResult result = unsolver.Run(*board, Unsolver::kDefaultMaxStates, false);
      states += result.mStates;
      if (result.mStates > largest.mStates) largest = result;
    }
    seconds += ThreadSeconds() - started;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["layouts"] = static_cast<double>(boards.size());
  state.counters["cpu_ms"] = seconds * 1000.0 / iterations;
  state.counters["states"] = static_cast<double>(states) / iterations;
  state.counters["states/s"] = static_cast<double>(states) / seconds;
  state.counters["largest_states"] = static_cast<double>(largest.mStates);
  state.counters["largest_bytes/state"] =
      static_cast<double>(largest.mPeakBytes) / static_cast<double>(std::max<size_t>(largest.mStates, 1));
}

BENCHMARK_CAPTURE(ExactOnSet, plain, false)->Name("Peer/exact")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactOnSet, picked, true)->Name("Peer/exact-picked")->Unit(benchmark::kMillisecond);
BENCHMARK(UnsolveOnSet)->Name("Peer/unsolve")->Unit(benchmark::kMillisecond);

}  // namespace
