// The board operations on the solver's inner loop: for every state it
// reloads a board from a snapshot, slides a block, takes a new snapshot and
// hashes it.
#include <string>

#include <benchmark/benchmark.h>

#include "board/BoardText.h"

using namespace DataOfBoard;

namespace {

// Level-like boards: a 6x6 with 11 blocks and an 8x8 with 18.
const std::vector<std::string> kBoard6 = {
    "AAB..C", "..BDDC", "RRBE.F", "G..E.F", "GHHIIF", "JJ..KK",
};
const std::vector<std::string> kBoard8 = {
    "AAB..C..", "..BDDC.E", "RRB.FF.E", "GHHI...E", "G..IJJKK", "LLMI.NN.", "..M.OOPP", "QQQ.SS..",
};

const std::vector<std::string>& Rows(const benchmark::State& state) { return state.range(0) == 6 ? kBoard6 : kBoard8; }

void CreateSnapshot(benchmark::State& state) {
  auto board = BoardText::FromRows(Rows(state));
  for (auto _ : state) benchmark::DoNotOptimize(board->CreateSnapshot());
}
BENCHMARK(CreateSnapshot)->Arg(6)->Arg(8);

void LoadFromSnapshot(benchmark::State& state) {
  auto snapshot = BoardText::FromRows(Rows(state))->CreateSnapshot();
  BoardData board;
  for (auto _ : state) {
    board.LoadFromSnapshot(*snapshot);
    benchmark::DoNotOptimize(board.GetCell(0, 0));
  }
}
BENCHMARK(LoadFromSnapshot)->Arg(6)->Arg(8);

// A new board per state, as a caller that does not keep a scratch board pays.
void CreateFromSnapshot(benchmark::State& state) {
  auto snapshot = BoardText::FromRows(Rows(state))->CreateSnapshot();
  for (auto _ : state) benchmark::DoNotOptimize(BoardData::CreateFromSnapshot(*snapshot));
}
BENCHMARK(CreateFromSnapshot)->Arg(6)->Arg(8);

void Hash(benchmark::State& state) {
  auto snapshot = BoardText::FromRows(Rows(state))->CreateSnapshot();
  for (auto _ : state) benchmark::DoNotOptimize(BoardSnapshot::HashOfCodes(snapshot->Data()));
}
BENCHMARK(Hash)->Arg(6)->Arg(8);

// The hash computed the way it is defined, over a text of the codes: what
// Hash saves.
void HashThroughText(benchmark::State& state) {
  auto snapshot = BoardText::FromRows(Rows(state))->CreateSnapshot();
  for (auto _ : state) {
    std::string text;
    for (uint16_t code : snapshot->Data()) text += std::to_string(code);
    uint32_t a = 5381, b = 5381;
    for (size_t i = 0; i < text.size(); ++i) {
      auto c = static_cast<uint32_t>(text[i]);
      if (i % 2 == 0) {
        a = (a * 33) ^ c;
      } else {
        b = (b * 33) ^ c;
      }
    }
    benchmark::DoNotOptimize(static_cast<int32_t>(a + b * 1566083941u));
  }
}
BENCHMARK(HashThroughText)->Arg(6)->Arg(8);

// One derived state: reload the scratch board, slide the red block, take the
// free ranges, the snapshot and its hash.
void DeriveOneState(benchmark::State& state) {
  auto start = BoardText::FromRows(Rows(state));
  auto snapshot = start->CreateSnapshot();
  const uint8_t movable = start->GetBlockIDContainsCell(0, 0);
  BoardData scratch;
  for (auto _ : state) {
    scratch.LoadFromSnapshot(*snapshot);
    scratch.TryBlockMoveRight(movable);
    auto ranges = scratch.GetAllBlockMoveData();
    auto next = scratch.CreateSnapshot();
    benchmark::DoNotOptimize(ranges.data());
    benchmark::DoNotOptimize(next->Hash());
  }
}
BENCHMARK(DeriveOneState)->Arg(6)->Arg(8);

}  // namespace
