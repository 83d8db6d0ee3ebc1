#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "game/playscreen/HintFromHere.h"
#include "services/events/SlicedAction.h"
#include "tests/shunt/ScriptedGameFixture.h"

namespace {

using ERunner = HintFromHere::ERunner;
using EStatus = HintSearch::EStatus;

struct Answer {
  EStatus status = EStatus::Running;
  std::vector<DataOfBoard::BoardMoves::BlockMoveData> moves;
  uint64_t states = 0;
  int slices = 0;
};

struct Position {
  const char* name;
  int level;
  // A first slide off the stored path, or none.
  int block;
  EMoveDir dir;
  int bound;
  EStatus expected;
};

// The answer of one search from the position, run to its end by the runner.
std::optional<Answer> Search(ERunner runner, const Position& at, int64_t* frames = nullptr) {
  Engine::HeadlessGame game;
  auto board = ShippedLevel(at.level);
  if (at.block && !board->TryBlockMove(static_cast<uint8_t>(at.block), at.dir)) {
    ADD_FAILURE() << at.name << ": the first slide is refused";
    return std::nullopt;
  }
  std::optional<Answer> answer;
  HintFromHere hint(runner);
  EXPECT_TRUE(hint.Start(*board, at.bound, [&](const HintSearch& search) {
    answer = Answer{search.Status(), {}, search.StatesVisited(), search.Slices()};
    if (search.Solution()) answer->moves = search.Solution()->mBlockMoveDataList;
  }));
  EXPECT_FALSE(answer) << "never answered from Start itself";
  EXPECT_TRUE(hint.IsRunning());
  const int64_t before = game.FrameCount();
  EXPECT_TRUE(game.RunUntilWorkers([&] { return answer.has_value(); })) << at.name;
  EXPECT_FALSE(hint.IsRunning());
  if (frames) *frames = game.FrameCount() - before;
  return answer;
}

}  // namespace

// A page has no threads: there the search runs its slices on the main loop.
// It must answer exactly as the desktop's worker does, moves and all.
TEST(HintFromHere, TheFrameRunnerAnswersAsTheWorkerDoes) {
  const Position positions[] = {
      {"a 5x5 level off its path", 3, 2, EMoveDir::Up, 20, EStatus::Solved},
      {"a 7x7 level from its start, two slices", 350, 0, EMoveDir::Up, 100, EStatus::Solved},
      {"an 8x8 level from its start, three slices", 420, 0, EMoveDir::Up, 100, EStatus::Solved},
      {"a bound too tight for any solution", 420, 0, EMoveDir::Up, 10, EStatus::OverBudget},
  };
  for (const Position& at : positions) {
    const auto worker = Search(ERunner::Worker, at);
    int64_t frames = 0;
    const auto sliced = Search(ERunner::Frames, at, &frames);
    ASSERT_TRUE(worker && sliced) << at.name;
    EXPECT_EQ(worker->status, at.expected) << at.name;
    EXPECT_EQ(sliced->status, worker->status) << at.name;
    EXPECT_EQ(sliced->moves, worker->moves) << at.name;
    EXPECT_EQ(sliced->states, worker->states) << at.name;
    EXPECT_EQ(sliced->slices, worker->slices) << at.name;
    // Each frame runs at least one slice, so no more frames than slices.
    EXPECT_GE(frames, 1) << at.name;
    EXPECT_LE(frames, sliced->slices) << at.name;
  }
}

TEST(HintFromHere, CancellingTheFrameRunnerDropsTheAnswer) {
  Engine::HeadlessGame game;
  auto board = ShippedLevel(420);
  bool answered = false;
  {
    HintFromHere hint(ERunner::Frames);
    ASSERT_TRUE(hint.Start(*board, 100, [&](const HintSearch&) { answered = true; }));
    EXPECT_FALSE(hint.Start(*board, 100, [&](const HintSearch&) { answered = true; })) << "one search at a time";
    hint.Cancel();
    EXPECT_FALSE(hint.IsRunning());
    ASSERT_TRUE(hint.Start(*board, 100, [&](const HintSearch&) { answered = true; })) << "free again";
  }  // destroyed while searching
  game.RunFrames(5);
  EXPECT_FALSE(answered);
  EXPECT_TRUE(Engine::Object::FindObjectsOfType<Helper::SlicedAction>().empty());
}
