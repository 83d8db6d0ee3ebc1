#include <thread>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/editor/BatchFixture.h"

// Several builds at once share the queue, the counters and the hash library;
// a check afterwards runs its jobs one at a time.
TEST_F(BatchFixture, BatchLevelToolsConcurrencyBuildsThenChecksARange) {
  for (uint16_t id = 1; id <= 8; ++id) AddRecord(id, 3 + id % 3, 5);
  BatchLevelTools tools(4);
  tools.SetSeed(7);
  Engine::LogCapture log;
  tools.BatchBuildLevelMap(1, 8, false);
  RunToEnd(tools);
  EXPECT_LE(mMostJobs, tools.BuildWorkerLimit());
  for (uint16_t id = 1; id <= 8; ++id) {
    EXPECT_TRUE(log.Contains("<color=green>关卡已保存:</color>" + std::to_string(id))) << id;
    auto board = BoardLoader::LoadBoardDataFromFile(id);
    ASSERT_TRUE(board) << id;
    EXPECT_EQ(board->StoredSolutionProblem(), "") << id;
  }

  mMostJobs = 0;
  tools.CheckLevel(1, 8);
  RunToEnd(tools);
  EXPECT_EQ(log.Count("<color=green>关卡没问题"), 8u);
  EXPECT_LE(mMostJobs, 1);
}

TEST_F(BatchFixture, BatchLevelToolsConcurrencyStopAbandonsRunningBuilds) {
  // Targets far beyond what the builder reaches keep the builds going until stopped.
  for (uint16_t id = 1; id <= 4; ++id) AddRecord(id, 45, 8);
  BatchLevelTools tools(3);
  tools.SetSeed(1);
  tools.BatchBuildLevelMap(1, 4, false);
  double now = 0;
  while (tools.RunningJobs() == 0 && tools.IsRunning()) {
    if (auto due = tools.Update(now)) now = *due;
    std::this_thread::yield();
  }
  tools.Stop();
  EXPECT_FALSE(tools.IsRunning());
  EXPECT_FALSE(tools.IsCalculating());
  EXPECT_EQ(tools.RunningJobs(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(BoardLoader::kDevelopmentFolder));
}
