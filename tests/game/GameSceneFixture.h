#pragma once

#include <memory>
#include <string>

#include "data/tables/StaticDataMgr.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Object.h"
#include "engine/headless/FixedPlatform.h"
#include "engine/io/HostEnvironment.h"
#include "engine/prefs/PrefsStore.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/GameScene.h"
#include "game/playscreen/LogicStateMachine.h"
#include "services/GlobalObjs.h"
#include "services/analytics/AnalyticsLogPlugin.h"
#include "services/progress/GlobalData.h"
#include "tests/game/BoardSceneFixture.h"
#include "tests/services/ResetProgress.h"
#include "tests/support/TempFolder.h"

// The shipped levels, a data folder of the test's own and sound going
// nowhere; set up before the game's world and taken down after it, since
// the progress store saves when the world ends.
class GameEnvironment {
 public:
  GameEnvironment() {
    Engine::HostEnvironment::SetResourceRoot(std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources");
    mPlatform->dataFolder = mData.Path().string();
    Engine::Platform::SetCurrent(mPlatform);
    Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(mData.File("prefs.txt")));
    Engine::AudioOutput::SetCurrent(&mAudio);
    AnalyticsLogPlugin::SetSwitchedOn(false);
    StaticDataMgr::mInstance().Clear();
    ResetStatics();
  }
  ~GameEnvironment() {
    ResetStatics();
    StaticDataMgr::mInstance().Clear();
    AnalyticsLogPlugin::SetSwitchedOn(std::nullopt);
    Engine::AudioOutput::SetCurrent(nullptr);
    Engine::PrefsStore::SetShared(nullptr);
    Engine::Platform::SetCurrent(nullptr);
    Engine::HostEnvironment::SetResourceRoot("");
  }

  static void ResetStatics() {
    ResetProgressStore();
    GameLogic::mCurLevelData = nullptr;
    GameLogic::mUseMoveGuide = false;
  }

  std::string PrefsPath() const { return mData.File("prefs.txt"); }

 private:
  TempFolder mData;
  std::shared_ptr<Engine::FixedPlatform> mPlatform = std::make_shared<Engine::FixedPlatform>();
  Engine::NullAudioOutput mAudio;
};

// The scene "Game" with the long-lived services created first, as the
// game's start does.
class GameSceneFixture : public GameEnvironment, public BoardSceneFixture {
 public:
  GameSceneFixture() {
    game.RegisterScene("Boot", [] { GlobalObjs::Create(); });
    game.RegisterScene(GameScene::kName, &GameScene::Build);
    game.LoadScene("Boot");
    game.RunFrames(1);
  }

  // Loads the level and runs until its play state takes moves.
  void Play(uint16_t levelID) {
    GameLogic::LoadLevel(levelID);
    game.RunFrames(1);
    ASSERT_TRUE(game.RunUntil([] { return CurState() == "Game"; }, 120));
    board = GameLogic::mInstance->mBoard;
    ASSERT_NE(board, nullptr);
  }
  static std::string CurState() { return GameLogic::mInstance ? GameLogic::mInstance->CurStateName() : ""; }

  // Plays the level's stored solution by dragging each block from its
  // left-top cell to where the move takes it.
  void DragSolution() {
    const auto moves = board->mBoardData->mBoardMoves;
    ASSERT_TRUE(moves);
    for (const auto& move : moves->mBlockMoveDataList) {
      const auto* leftTop = board->mBoardData->GetBlock(move.mBlockID)->GetLeftTopCell();
      const float row = leftTop->mRow + 0.5f, col = leftTop->mCol + 0.5f, steps = move.mStep;
      switch (move.mMoveDir) {
        case GlobalDefine::EMoveDir::Left: Drag(row, col, 0, -steps); break;
        case GlobalDefine::EMoveDir::Right: Drag(row, col, 0, steps); break;
        case GlobalDefine::EMoveDir::Up: Drag(row, col, -steps, 0); break;
        case GlobalDefine::EMoveDir::Down: Drag(row, col, steps, 0); break;
        default: break;
      }
    }
  }
};
