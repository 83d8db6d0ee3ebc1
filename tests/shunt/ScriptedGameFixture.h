/*
 * Lets a test play the game as a series of processes and read what each one reported. Run writes
 * the script, clears the static state and calls GameRunner with a data folder that stays the same
 * throughout the test, so saved progress passes from one run to the next. ShippedLevel loads a
 * level, DragScript turns its stored solution into script lines, and Report and RedOnExit read the
 * outcome.
 */
#pragma once

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shunt/shuntgame/GameRunner.h"
#include "board/BoardData.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/HostEnvironment.h"
#include "engine/prefs/PrefsStore.h"
#include "game/playscreen/GameLogic.h"
#include "rewards/award/AwardMgr.h"
#include "services/progress/GlobalData.h"
#include "tests/services/ResetProgress.h"
#include "tests/support/TempFolder.h"

using DataOfBoard::BoardData;
using EMoveDir = GlobalDefine::EMoveDir;

inline const std::string kResources = std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources";

// Reads the whole file into memory and parses it from there. A failed parse marks the test as
// failed but still returns the board.
inline std::unique_ptr<BoardData> ShippedLevel(int id) {
  std::ifstream in(kResources + "/Levels/" + std::to_string(id) + ".bytes", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Engine::BinaryReader reader(bytes);
  auto board = std::make_unique<BoardData>();
  EXPECT_TRUE(board->ReadFromStream(reader));
  return board;
}

// One game process after another in the same test: each starts from the
// progress store's first start, with the shipped content and its own data folder.
class ScriptedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::HostEnvironment::SetResourceRoot(kResources);
    Reset();
  }
  void TearDown() override {
    Reset();
    Engine::HostEnvironment::SetResourceRoot("");
    Engine::HostEnvironment::SetDataFolder("");
  }
  // Clears the static state that a new process would not have. Without it a second Run would go on
  // with the level, progress and shared preferences of the first. Files in the data folder are not
  // touched.
  static void Reset() {
    StaticDataMgr::mInstance().Clear();
    ResetProgressStore();
    GameLogic::mCurLevelData = nullptr;
    GameLogic::mUseMoveGuide = false;
    AwardMgr::mReturnFromMenu = false;
    Engine::PrefsStore::SetShared(nullptr);
  }

  int Run(std::vector<std::string> args, const std::string& script) {
    folder.Write("script.txt", script);
    Reset();
    std::vector<std::string> all = {"--headless",
                                    "--data-dir",
                                    folder.File("data"),
                                    "--input-script",
                                    folder.File("script.txt"),
                                    "--report",
                                    folder.File("report.json")};
    all.insert(all.end(), args.begin(), args.end());
    // Emptied for each run, so a test that runs several times finds only the latest messages.
    out.str("");
    err.str("");
    return GameRunner::Run(all, out, err);
  }
  nlohmann::json Report() const {
    std::ifstream in(folder.File("report.json"));
    return nlohmann::json::parse(in);
  }
  // Whether the report's board has the red block on the exit cell.
  static bool RedOnExit(const nlohmann::json& report) {
    const int rows = report["board"]["rows"], cols = report["board"]["cols"];
    // The exit is in the last column of the middle row, or of the upper middle row when the count
    // is even: 5 rows give row 2, and so do 6. On a 5x5 board that is index 2 * 5 + 4 = 14.
    const int exitRow = rows % 2 == 1 ? (rows - 1) / 2 : rows / 2 - 1;
    const int code = report["board"]["codes"][static_cast<size_t>(exitRow * cols + cols - 1)];
    return (code & 0x80) != 0;
  }

  TempFolder folder;
  std::ostringstream out, err;
};

// A script dragging each block of the stored solution from its left-top cell.
inline std::string DragScript(BoardData& board) {
  std::ostringstream script;
  script << "wait 1  # the ready time\nexpect-state Game\n";
  for (const auto& move : board.mBoardMoves->mBlockMoveDataList) {
    // Looked up anew for each move, because an earlier move may have shifted this block.
    const auto* leftTop = board.GetBlock(move.mBlockID)->GetLeftTopCell();
    int row = leftTop->mRow, col = leftTop->mCol;
    script << "drag-cell " << row << " " << col << " ";
    switch (move.mMoveDir) {
      case EMoveDir::Left: col -= move.mStep; break;
      case EMoveDir::Right: col += move.mStep; break;
      case EMoveDir::Up: row -= move.mStep; break;
      default: row += move.mStep; break;
    }
    script << row << " " << col << "\n";
    // Plays the move on the board too, so the next start cell is right. The caller's board is
    // therefore left in the solved position and cannot yield the same script twice.
    EXPECT_TRUE(board.TryPutBlockTo(move.mBlockID, static_cast<uint8_t>(row), static_cast<uint8_t>(col)));
  }
  script << "wait 1.5\nexpect-state Result\n";
  return script.str();
}
