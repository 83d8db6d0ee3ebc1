/*
 * Runs whole board builds from a target number of steps, a size and a seed, and checks the board,
 * its chain of snapshots and the log. The chain is turned into moves and replayed to prove that
 * the board can be solved. Builds read and extend a shared hash library, so its state is part of
 * the input and has to be reset wherever two builds are compared.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "engine/log/LogCapture.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "tests/solver/HashLibraryFolder.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardMoves;
using DataOfBoard::BoardSnapshotPtr;
using EBlockType = GlobalDefine::EBlockType;

namespace {

// Plays the moves on a copy of the board; whether the red block ends on the exit.
bool ReplayReachesExit(const BoardData& board, const BoardMoves& moves) {
  auto play = BoardData::CreateFromSnapshot(*board.CreateSnapshot());
  for (const auto& move : moves.mBlockMoveDataList) {
    // A move of several steps is tried one cell at a time, so an obstacle anywhere along the way
    // fails the replay. The board must have a red block, which is read without a test at the end.
    for (int i = 0; i < move.mStep; ++i) {
      if (!play->TryBlockMove(move.mBlockID, move.mMoveDir)) return false;
    }
  }
  return play->GetRedBlock()->HasCell(play->GetExitCell());
}

// Builds climb from the red block alone only through boards the hash library
// has met before, as in the editor, which always has it loaded: each test
// starts from an empty library of its own.
class BuildABoardTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so mFolder is in place when the library loads.
  BuildABoardTest() { BoardHashLibrary::Load(); }
  // Forgets what earlier builds of the test taught the library.
  static void EmptyLibrary() {
    // The order matters: a background save still running could write into the folder after it was
    // removed, and the load has to come last to find it empty.
    BoardHashLibrary::WaitForPendingSaves();
    std::filesystem::remove_all(BoardHashLibrary::kFolder);
    BoardHashLibrary::Load();
  }
  HashLibraryFolder mFolder;
};

// Searching backwards from position 0 can match only at the very start.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& text, const std::string& suffix) {
  // The length test comes first because the subtraction is unsigned and would wrap around for a
  // text shorter than the suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The builder's own lines: the library's background save logs its count
// whenever it ends, which may fall between or after them.
std::vector<std::string> BuilderTexts(const Engine::LogCapture& log) {
  // Waiting first keeps a save from adding its line while the texts are being read.
  BoardHashLibrary::WaitForPendingSaves();
  std::vector<std::string> texts;
  for (const auto& text : log.Texts()) {
    if (!StartsWith(text, "HashLibrary Saved:")) texts.push_back(text);
  }
  return texts;
}

// Switches the shared detail log on for one scope. The destructor also runs when a failed ASSERT
// leaves the test early, so later tests do not inherit the flag.
class DetailLogOn {
 public:
  DetailLogOn() { AutomaticBoardBuilder::mDetailLog = true; }
  ~DetailLogOn() { AutomaticBoardBuilder::mDetailLog = false; }
};

}  // namespace

TEST_F(BuildABoardTest, ASizeBelowFourIsRefused) {
  Engine::LogCapture log;
  std::vector<BoardSnapshotPtr> chain;
  // The target comes first, then the two sizes; each call has one size of 3 and logs one line.
  EXPECT_FALSE(AutomaticBoardBuilder::BuildABoard(6, 3, 6, chain, {}, 1));
  EXPECT_FALSE(AutomaticBoardBuilder::BuildABoard(6, 6, 3, chain, {}, 1));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>(2, "row and col can't be less than 4")));
  EXPECT_TRUE(chain.empty());
}

TEST_F(BuildABoardTest, ABuiltBoardNeedsAboutTheTargetAndCarriesItsSolution) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    std::vector<BoardSnapshotPtr> chain;
    auto board = AutomaticBoardBuilder::BuildABoard(6, 6, 6, chain, {}, seed);
    ASSERT_TRUE(board) << "seed " << seed;
    // For a target of 6 the board may need 5, 6 or 7 steps.
    EXPECT_LE(std::abs(board->mUseSteps - 6), 1) << "seed " << seed;
    ASSERT_FALSE(chain.empty());
    // The chain begins with the built board itself, and the moves are derived from its successive
    // snapshots, so their count must equal the board's steps.
    EXPECT_TRUE(chain.front()->IsEqual(*board->CreateSnapshot()));
    const BoardMoves moves = BoardMoves::CreateFromSnapshotList(chain);
    EXPECT_EQ(moves.Count(), board->mUseSteps);
    EXPECT_TRUE(ReplayReachesExit(*board, moves)) << DataOfBoard::BoardText::ToString(*board);
    // The red block stays where every build starts it.
    EXPECT_TRUE(board->GetRedBlock()->HasCell(board->GetExitCell()->mRow, 0));
  }
}

TEST_F(BuildABoardTest, TheSameSeedBuildsTheSameBoard) {
  std::vector<BoardSnapshotPtr> first, second;
  auto a = AutomaticBoardBuilder::BuildABoard(8, 6, 6, first, {}, 99);
  // Without this the second build would meet the boards the first one had stored and could take
  // another path from the same seed.
  EmptyLibrary();
  auto b = AutomaticBoardBuilder::BuildABoard(8, 6, 6, second, {}, 99);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(DataOfBoard::BoardText::ToRows(*a), DataOfBoard::BoardText::ToRows(*b));
  EXPECT_EQ(BoardMoves::CreateFromSnapshotList(first).mBlockMoveDataList,
            BoardMoves::CreateFromSnapshotList(second).mBlockMoveDataList);
}

TEST_F(BuildABoardTest, ExcludedTypesNeverAppear) {
  // Only H_2 and V_2 are left, and since the red block is an H_2 the loop below needs no exception
  // for it.
  const EBlockType excluded[] = {EBlockType::H_3, EBlockType::H_4, EBlockType::V_3, EBlockType::V_4, EBlockType::SQ_2};
  std::vector<BoardSnapshotPtr> chain;
  auto board = AutomaticBoardBuilder::BuildABoard(6, 6, 6, chain, excluded, 5);
  ASSERT_TRUE(board);
  for (const auto& block : board->BlockDic()) {
    EXPECT_TRUE(block.Type() == EBlockType::H_2 || block.Type() == EBlockType::V_2);
  }
}

TEST_F(BuildABoardTest, TheDetailLogFollowsTheAttempts) {
  DetailLogOn detail;
  Engine::LogCapture log;
  std::vector<BoardSnapshotPtr> chain;
  auto board = AutomaticBoardBuilder::BuildABoard(6, 6, 6, chain, {}, 3);
  ASSERT_TRUE(board);
  const auto texts = BuilderTexts(log);
  ASSERT_GE(texts.size(), 3u);
  // The first line announces filling attempt 1; the later ones report an added block and a number
  // of steps (步数).
  EXPECT_EQ(texts.front(), "  <color=blue>尝试第1填充方案</color>");
  EXPECT_TRUE(log.Contains("    添加木块:2"));
  EXPECT_TRUE(log.Contains("<color=grey>    步数:"));
  const std::string& success = texts.back();
  EXPECT_TRUE(StartsWith(success, "<color=green>成功:步数 " + std::to_string(board->mUseSteps) + "/6</color> | 用时"))
      << success;
  EXPECT_TRUE(EndsWith(success, "分")) << success;
  // The index steps back over the bytes of 分 and three more characters: in "1.23分" that is the
  // point before 23.
  EXPECT_EQ(success[success.size() - std::string("分").size() - 3], '.') << success;  // two decimals
}

TEST_F(BuildABoardTest, AnUnreachableTargetFailsAfterFiftyAttempts) {
  DetailLogOn detail;
  Engine::LogCapture log;
  std::vector<BoardSnapshotPtr> chain;
  EXPECT_FALSE(AutomaticBoardBuilder::BuildABoard(30, 4, 4, chain, {}, 1));
  // The closing failure line says 未找到方案, without 填充, so it is not counted among the attempts.
  EXPECT_EQ(log.Count("填充方案</color>"), 50u);
  EXPECT_TRUE(log.Contains("  <color=blue>尝试第50填充方案</color>"));
  const auto texts = BuilderTexts(log);
  // Followed by the date and time: "2026-12-22 19:41:07".
  EXPECT_TRUE(StartsWith(texts.back(), "<color=red>未找到方案</color> | 20")) << texts.back();
  // Ten characters of date, a space and eight of time make 19.
  EXPECT_EQ(texts.back().size(), std::string("<color=red>未找到方案</color> | ").size() + 19) << texts.back();
  EXPECT_TRUE(chain.empty());
}

TEST_F(BuildABoardTest, ACancelledBuildEndsWithoutAResult) {
  Engine::LogCapture log;
  // The flag is set before the build starts, so it must end with neither a board nor a line in the
  // log.
  std::atomic<bool> cancel{true};
  std::vector<BoardSnapshotPtr> chain;
  EXPECT_FALSE(AutomaticBoardBuilder::BuildABoard(10, 6, 6, chain, {}, 1, &cancel));
  EXPECT_TRUE(log.Texts().empty());
}
