#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "solver/layouts/Unsolver.h"
#include "tests/editor/BatchFixture.h"

using EBlockType = GlobalDefine::EBlockType;

namespace {

const std::vector<std::string> kMarker = {"......", "......", "RR....", "......", "......", "......"};

class BatchBuildTest : public BatchFixture {
 protected:
  BatchBuildTest() {
    for (uint16_t id : {uint16_t{10}, uint16_t{11}, uint16_t{12}}) AddRecord(id, 5, 6);
    WriteLevel(11, *BoardFromRows(kMarker));
    mTools.SetSeed(100);
  }
  BatchLevelTools mTools{3};
};

// The order the builds start in: with one worker, the order of their first
// log lines.
std::vector<std::string> StartOrder(const Engine::LogCapture& log) {
  std::vector<std::string> started;
  for (const std::string& text : log.Texts()) {
    if (text.rfind("开始计算关卡", 0) == 0) started.push_back(text.substr(std::string("开始计算关卡").size()));
  }
  return started;
}

}  // namespace

TEST_F(BatchBuildTest, KeepingExistingFilesBuildsOnlyTheMissingLevels) {
  const std::string marker = ReadLevel(11);
  Engine::LogCapture log;
  mTools.BatchBuildLevelMap(10, 12, true);
  EXPECT_TRUE(mTools.IsCalculating());
  RunToEnd(mTools);
  EXPECT_FALSE(mTools.IsCalculating());
  EXPECT_EQ(ReadLevel(11), marker);
  for (uint16_t id : {uint16_t{10}, uint16_t{12}}) {
    auto board = BoardLoader::LoadBoardDataFromFile(id);
    ASSERT_TRUE(board) << id;
    EXPECT_EQ(board->StoredSolutionProblem(), "") << id;
    EXPECT_LE(std::abs(static_cast<int>(board->mBoardMoves->Count()) - 5), 1) << id;
    EXPECT_EQ(log.Count("开始计算关卡" + std::to_string(id)), 1u);
    EXPECT_EQ(log.Count("关卡计算完成" + std::to_string(id)), 1u);
    EXPECT_EQ(log.Count("<color=green>关卡已保存:</color>" + std::to_string(id)), 1u);
  }
  EXPECT_FALSE(log.Contains("开始计算关卡11"));
  EXPECT_EQ(LastBatchLine(log), "<color=green>所有任务完成</color>");
}

TEST_F(BatchBuildTest, OverwritingBuildsEveryLevelOfTheRange) {
  const std::string marker = ReadLevel(11);
  Engine::LogCapture log;
  mTools.BatchBuildLevelMap(10, 12, false);
  RunToEnd(mTools);
  for (uint16_t id : {uint16_t{10}, uint16_t{11}, uint16_t{12}}) {
    EXPECT_EQ(log.Count("<color=green>关卡已保存:</color>" + std::to_string(id)), 1u) << id;
  }
  EXPECT_NE(ReadLevel(11), marker);
}

TEST_F(BatchBuildTest, LevelsWithoutRecordsAreSkippedOneErrorEach) {
  Engine::LogCapture log;
  mTools.BatchBuildLevelMap(20, 22, false);
  RunToEnd(mTools);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"No level id :20 in Level.xml", "No level id :21 in Level.xml",
                                                   "No level id :22 in Level.xml",
                                                   "<color=green>所有任务完成</color>"}));
}

TEST_F(BatchBuildTest, ALevelThatCannotBeBuiltIsDroppedAfterRepeatedFailures) {
  AddRecord(30, 5, 3);  // a size the builder refuses
  Engine::LogCapture log;
  mTools.BatchBuildLevelMap(30, 30, false);
  RunToEnd(mTools);
  EXPECT_EQ(log.Count("Error Creating Level:30|Build Board Failed"),
            static_cast<size_t>(BatchLevelTools::kMaxBuildFailures));
  EXPECT_TRUE(log.Contains("Level 30 dropped after 3 failed builds"));
  EXPECT_EQ(LastBatchLine(log), "<color=green>所有任务完成</color>");
  EXPECT_FALSE(LevelExists(30));
}

TEST_F(BatchBuildTest, ASecondBatchDoesNotStartWhileOneRuns) {
  Engine::LogCapture log;
  mTools.BatchBuildLevelMap(10, 10, false);
  mTools.BatchBuildLevelMap(12, 12, false);
  mTools.CheckLevel(11, 11);
  RunToEnd(mTools);
  EXPECT_TRUE(log.Contains("关卡已保存:</color>10"));
  EXPECT_FALSE(log.Contains("开始计算关卡12"));
  EXPECT_FALSE(log.Contains("检查关卡:11"));
}

TEST_F(BatchBuildTest, ExpertRowsGetTheHardestStartOfALayout) {
  AddRecord(40, 16, 6, "h2 h3 v2 v3 Expert");
  Engine::LogCapture log;
  mTools.BatchBuildLevelMap(40, 40, false);
  RunToEnd(mTools);
  EXPECT_EQ(log.Count("<color=green>关卡已保存:</color>40"), 1u);
  EXPECT_EQ(log.Count("Expert board: "), 1u);
  auto board = BoardLoader::LoadBoardDataFromFile(40);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->StoredSolutionProblem(), "");
  EXPECT_EQ(board->GetUsedBlockTypeString().find_first_of("4s"), std::string::npos) << board->GetUsedBlockTypeString();
  // The stored start is the farthest state of its layout, and its stored
  // solution is no longer than its distance to the goal.
  Unsolver unsolver;
  const UnsolveResult result = unsolver.Run(*board, 1'000'000, false);
  ASSERT_EQ(result.mOutcome, UnsolveResult::EOutcome::Hardest);
  EXPECT_GE(result.mMoves, 16);
  EXPECT_EQ(static_cast<int>(board->mBoardMoves->Count()), result.mMoves);
  EXPECT_EQ(result.mHardest->Hash(), board->CreateSnapshot()->Hash());
  // No hash library entry: its entries are the pruned solver's findings.
  EXPECT_EQ(BoardHashLibrary::CheckHash(board->CreateSnapshot()->Hash()), BoardHashLibrary::HashNotExist);
}

TEST_F(BatchBuildTest, ExpertRowsNearestTheirSizesTopAreBuiltFirstAndAFailedClimbAtOnceAgain) {
  // Ratings by the target's share of its size's top: the tops first (the
  // larger board before), then 10 of 12 on 7 x 7 before 10 of 12 on 6 x 6,
  // then 6 of 12, and the plain rows after all, in id order.
  AddRecord(20, 4, 5);
  AddRecord(21, 6, 6, "h2 h3 v2 v3 expert");
  AddRecord(22, 10, 6, "h2 h3 v2 v3 expert");
  AddRecord(23, 12, 6, "h2 h3 v2 v3 expert");
  AddRecord(24, 10, 7, "h2 h3 v2 v3 expert");
  AddRecord(25, 12, 7, "h2 h3 v2 v3 expert");
  AddRecord(26, 4, 5);
  BatchLevelTools one{2};
  one.SetSeed(3);
  Engine::LogCapture log;
  one.BatchBuildLevelMap(20, 26, false);
  RunToEnd(one);
  EXPECT_EQ(StartOrder(log), (std::vector<std::string>{"25", "23", "24", "22", "21", "20", "26"}));

  // A climb that fails is taken again before the rows behind it, so that a
  // hard row's tries do not wait for the whole batch; a plain build that
  // fails waits its turn.
  AddRecord(30, 6, 3, "h2 v2 expert");  // a size the climb refuses
  AddRecord(31, 4, 5);
  AddRecord(32, 5, 3);  // a size the builder refuses
  AddRecord(33, 4, 5);
  Engine::LogCapture again;
  one.BatchBuildLevelMap(30, 33, false);
  RunToEnd(one);
  EXPECT_EQ(StartOrder(again), (std::vector<std::string>{"30", "30", "30", "31", "32", "33", "32", "32"}));
}

TEST(BatchLevelTools, ExpertRowsAreMarkedInTheAllowedTypesText) {
  struct Case {
    const char* text;
    bool expert;
  };
  const Case cases[] = {{"h2 h3 v2 v3 expert", true}, {"EXPERT all", true}, {"all", false}, {"h2 v2", false}};
  for (const Case& c : cases) {
    LevelData record;
    record.mUseBlockTyps = c.text;
    EXPECT_EQ(record.IsExpert(), c.expert) << c.text;
  }
  // The word names no block kind.
  LevelData expert;
  expert.mUseBlockTyps = "h2 h3 v2 v3 expert";
  EXPECT_EQ(DataOfBoard::BoardData::GetCanUseBlockTypeStringFromLevelData(expert.mUseBlockTyps), "h2h3v2v3");
  EXPECT_EQ(BatchLevelTools::GetExcludedTypes(expert),
            (std::vector<EBlockType>{EBlockType::H_4, EBlockType::V_4, EBlockType::SQ_2}));
}

TEST(BatchLevelTools, ExcludedTypesFollowTheAllowedTypesText) {
  struct Case {
    const char* text;
    std::vector<EBlockType> excluded;
  };
  const Case cases[] = {
      {"all", {}},
      {"ALL but nothing", {}},
      {"h2 h3 v2 v3 sq2", {EBlockType::H_4, EBlockType::V_4}},
      {"V3,H2", {EBlockType::H_3, EBlockType::H_4, EBlockType::V_2, EBlockType::V_4, EBlockType::SQ_2}},
      {"",
       {EBlockType::H_2, EBlockType::H_3, EBlockType::H_4, EBlockType::V_2, EBlockType::V_3, EBlockType::V_4,
        EBlockType::SQ_2}},
  };
  for (const Case& c : cases) {
    LevelData record;
    record.mUseBlockTyps = c.text;
    EXPECT_EQ(BatchLevelTools::GetExcludedTypes(record), c.excluded) << c.text;
  }
}

TEST(BatchLevelTools, BuildsUseAllProcessorsButOne) {
  EXPECT_EQ(BatchLevelTools(1).BuildWorkerLimit(), 1);
  EXPECT_EQ(BatchLevelTools(2).BuildWorkerLimit(), 1);
  EXPECT_EQ(BatchLevelTools(8).BuildWorkerLimit(), 7);
}
