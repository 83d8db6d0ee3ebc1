#include <deque>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "solver/core/BitboardExpander.h"
#include "solver/core/ExactExpander.h"
#include "solver/core/ExactStateCodec.h"
#include "solver/core/SearchBoard.h"
#include "tests/solver/oracle/RandomBoards.h"

namespace {

// One child as a search sees it, with the lower bound at that child.
struct Seen {
  ExactWideKey key;
  int block;
  int dir;
  int distance;
  bool goal;
  int movesLeft;
  bool operator==(const Seen&) const = default;
};

template <typename Expander, typename Key>
std::vector<Seen> ChildrenOf(Expander& expander, Key parent) {
  std::vector<Seen> seen;
  expander.Expand(parent, [&](const typename Expander::Child& child) {
    seen.push_back({child.key, child.block, static_cast<int>(child.dir), child.distance, child.goal,
                    expander.MovesLeftAtLeast()});
    return true;
  });
  return seen;
}

std::string Describe(const std::vector<Seen>& children) {
  std::ostringstream text;
  for (const Seen& c : children) {
    text << static_cast<uint64_t>(c.key) << " b" << c.block << " d" << c.dir << " x" << c.distance << " g" << c.goal
         << " m" << c.movesLeft << "\n";
  }
  return text.str();
}

// Walks part of the state space breadth-first and compares both expanders
// on every state met: the same children in the same order, the same goals,
// the same bound at each child and the same goal test of the parent.
template <typename Key>
void CompareOn(const SearchBoard& shape, const ExactStateCodec& codec, const std::string& where) {
  SearchBoard gridBoard = shape;
  SearchBoard bitBoard = shape;
  ExactExpander<Key> grid(gridBoard, codec);
  BitboardExpander<Key> bits(bitBoard, codec);
  std::deque<Key> queue = {codec.Encode<Key>(shape.StartState())};
  std::set<Key> met(queue.begin(), queue.end());
  for (int expanded = 0; !queue.empty() && expanded < 150; ++expanded) {
    const Key parent = queue.front();
    queue.pop_front();
    const std::vector<Seen> expected = ChildrenOf(grid, parent);
    const std::vector<Seen> actual = ChildrenOf(bits, parent);
    ASSERT_EQ(actual, expected) << where << "expected\n" << Describe(expected) << "actual\n" << Describe(actual);
    ASSERT_EQ(bits.IsGoal(), grid.IsGoal()) << where;
    for (const Seen& child : expected) {
      if (met.insert(static_cast<Key>(child.key)).second) queue.push_back(static_cast<Key>(child.key));
    }
  }
}

}  // namespace

// Dense and sparse random boards of every size, with second and oddly
// shaped red blocks, keys of whole bits, mixed-radix digits and two words,
// and starts already on the goal.
TEST(BitboardExpander, DerivesTheGridExpandersChildrenInItsOrder) {
  std::mt19937 random(29);
  int wide = 0, mixed = 0, goals = 0;
  for (int i = 0; i < 400; ++i) {
    Oracle::RandomBoardShape shape;
    shape.size = static_cast<uint8_t>(5 + i % 4);
    const int cells = shape.size * shape.size;
    shape.blocks = cells / 6 + Oracle::Draw(random, cells / 3);
    shape.oddRed = i % 5 == 2;
    const auto board = Oracle::RandomBoard(random, shape);
    const SearchBoard searchBoard(*board->CreateSnapshot());
    ASSERT_TRUE(BitboardExpander<uint64_t>::Fits(searchBoard));
    const ExactStateCodec codec(searchBoard);
    const std::string where = "board " + std::to_string(i) + "\n" + DataOfBoard::BoardText::ToString(*board);
    if (codec.FitsWord()) {
      CompareOn<uint64_t>(searchBoard, codec, where);
    } else if (codec.FitsWide()) {
      CompareOn<ExactWideKey>(searchBoard, codec, where);
    }
    wide += !codec.FitsWord();
    mixed += codec.MixedRadix();
    SearchBoard probe = searchBoard;
    ExactExpander<ExactWideKey> start(probe, codec);
    start.Load(codec.Encode<ExactWideKey>(searchBoard.StartState()));
    goals += start.IsGoal();
  }
  EXPECT_GE(wide, 10);
  EXPECT_GE(mixed, 10);
  EXPECT_GE(goals, 5);
}

TEST(BitboardExpander, FitsBoardsOfUpToEightByEightOnly) {
  std::vector<std::string> eightRows(8, "........");
  eightRows[3] = "RR......";
  std::vector<std::string> nineRows(9, ".........");
  nineRows[4] = "RR.......";
  const auto eight = DataOfBoard::BoardText::FromRows(eightRows);
  const auto nine = DataOfBoard::BoardText::FromRows(nineRows);
  ASSERT_TRUE(eight && nine);
  EXPECT_TRUE(BitboardExpander<uint64_t>::Fits(SearchBoard(*eight->CreateSnapshot())));
  EXPECT_FALSE(BitboardExpander<uint64_t>::Fits(SearchBoard(*nine->CreateSnapshot())));
}
