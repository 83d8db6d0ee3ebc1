#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/StaticDataMgr.h"
#include "editor/BatchLevelTools.h"
#include "engine/io/BinaryWriter.h"
#include "engine/log/LogCapture.h"
#include "game/boardview/BoardLoader.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/board/BoardRows.h"
#include "tests/solver/HashLibraryFolder.h"

// A working folder of its own with an empty hash library, a level table the
// test fills and the batch tools over them.
class BatchFixture : public ::testing::Test {
 protected:
  BatchFixture() {
    StaticDataMgr::mInstance().Clear();
    BoardHashLibrary::Load();
    std::filesystem::create_directories(BoardLoader::kDevelopmentFolder);
  }
  ~BatchFixture() override { StaticDataMgr::mInstance().Clear(); }

  static void AddRecord(uint16_t id, int moves, int size, const std::string& types = "all") {
    auto record = std::make_unique<LevelData>();
    record->mID = id;
    record->mBoardType = static_cast<GlobalDefine::EBoardType>(std::max(0, size - 5));
    record->mUnlockMoveCnt = moves;
    record->mRow = size;
    record->mCol = size;
    record->mUseBlockTyps = types;
    StaticDataMgr::mInstance().mLevelDataMap.Add(std::move(record));
  }

  static void WriteLevel(uint16_t id, const DataOfBoard::BoardData& board) {
    Engine::BinaryWriter bw;
    board.WriteToStream(bw);
    std::string error;
    ASSERT_TRUE(bw.SaveToFile(BoardLoader::LevelFilePath(id), &error)) << error;
  }
  static std::string ReadLevel(uint16_t id) {
    auto bytes = Engine::BinaryReader::ReadFileBytes(BoardLoader::LevelFilePath(id), nullptr);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  static bool LevelExists(uint16_t id) { return std::filesystem::exists(BoardLoader::LevelFilePath(id)); }

  // Runs the routines to their end on a clock of their own, which jumps to
  // each due time; after each step the jobs it handed out finish first.
  void RunToEnd(BatchLevelTools& tools) {
    double now = 0;
    while (auto due = tools.Update(now)) {
      now = std::max(now, *due);
      if (tools.RunningJobs() > mMostJobs) mMostJobs = tools.RunningJobs();
      tools.WaitForJobs();
    }
  }

  // The last batch line logged. The hash library saves on a worker of its
  // own, so its "HashLibrary Saved:" line may land after the batch has ended.
  static std::string LastBatchLine(const Engine::LogCapture& log) {
    const auto texts = log.Texts();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
      if (it->rfind("HashLibrary Saved:", 0) != 0) return *it;
    }
    return {};
  }

  HashLibraryFolder mFolder;
  int mMostJobs = 0;
};
