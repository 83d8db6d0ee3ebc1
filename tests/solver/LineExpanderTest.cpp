#include <deque>
#include <random>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "solver/core/BitboardExpander.h"
#include "solver/core/ExactStateCodec.h"
#include "solver/layouts/LineExpander.h"
#include "solver/core/SearchBoard.h"
#include "tests/solver/oracle/RandomBoards.h"

// Dense and sparse random boards of every size, with second and oddly shaped
// red blocks, keys of whole bits and mixed-radix digits: on every state of
// part of the set, the children of the lines not done are the bitboard
// expander's on those lines, in its order, the slide count is all of its
// children and the goal test is its.
TEST(LineExpander, DerivesTheBitboardExpandersChildrenOnTheLinesNotDone) {
  using EMoveDir = GlobalDefine::EMoveDir;
  std::mt19937 random(31);
  int compared = 0, mixed = 0, goals = 0, skipped = 0;
  for (int i = 0; i < 300; ++i) {
    // From a sixth to half of the cells' worth of blocks.
    const auto size = static_cast<uint8_t>(5 + i % 4);
    const auto board = Oracle::RandomBoard(
        random, {.size = size, .blocks = size * size / 6 + Oracle::Draw(random, size * size / 3), .oddRed = i % 5 == 2});
    SearchBoard searchBoard(*board->CreateSnapshot());
    const ExactStateCodec codec(searchBoard);
    if (!codec.FitsWord()) continue;
    ++compared;
    mixed += codec.MixedRadix();
    std::vector<uint64_t> marks(searchBoard.BlockCount() * 2);
    for (size_t m = 0; m < marks.size(); ++m) marks[m] = uint64_t{1} << (m % 64);
    BitboardExpander<uint64_t> bits(searchBoard, codec);
    LineExpander lines(searchBoard, codec, marks);
    const std::string where = "board " + std::to_string(i) + "\n" + DataOfBoard::BoardText::ToString(*board);
    std::deque<uint64_t> queue = {codec.Encode<uint64_t>(searchBoard.StartState())};
    std::set<uint64_t> met(queue.begin(), queue.end());
    for (int expanded = 0; !queue.empty() && expanded < 150; ++expanded) {
      const uint64_t parent = queue.front();
      queue.pop_front();
      // Every other state with a random part of its lines done.
      const uint64_t done = expanded % 2 == 0 ? 0 : (uint64_t{random()} << 32 | random());
      // Each child with the mark of its line.
      std::vector<std::pair<uint64_t, uint64_t>> expected;
      uint32_t slides = 0;
      bits.Expand(parent, [&](const BitboardExpander<uint64_t>::Child& child) {
        ++slides;
        const bool vertical = child.dir == EMoveDir::Up || child.dir == EMoveDir::Down;
        const uint64_t mark = marks[size_t{child.block} * 2 + vertical];
        if ((done & mark) == 0) expected.emplace_back(child.key, mark);
        if (met.insert(child.key).second) queue.push_back(child.key);
        return true;
      });
      std::vector<std::pair<uint64_t, uint64_t>> actual;
      EXPECT_EQ(lines.Expand(parent, done, [&](uint64_t child, uint64_t mark) { actual.emplace_back(child, mark); }),
                slides)
          << where;
      ASSERT_EQ(actual, expected) << where;
      ASSERT_EQ(lines.IsGoal(), bits.IsGoal()) << where;
      goals += lines.IsGoal();
      skipped += static_cast<int>(slides - actual.size());
    }
  }
  EXPECT_GE(compared, 200);
  EXPECT_GE(mixed, 10);
  EXPECT_GE(goals, 5);
  EXPECT_GE(skipped, 1000);
}
