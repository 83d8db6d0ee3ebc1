#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "engine/core/Time.h"
#include "game/boardview/BlockPicker.h"
#include "game/playscreen/GS_Game.h"
#include "game/playscreen/GS_Ready.h"
#include "game/playscreen/GS_Result.h"
#include "game/playscreen/MenuReturn.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/IAdMgr.h"
#include "tests/game/GameSceneFixture.h"

// A rewarded video the test decides about; interstitials are only counted.
class TestVideo : public IAdMgr {
 public:
  bool ready = true;
  int shown = 0;
  std::function<void()> succ, failed;
  void InitAd() override {}
  void ShowAwardedAd(std::function<void()> s, std::function<void()> f) override {
    ++shown;
    succ = std::move(s);
    failed = std::move(f);
  }
  bool IsAwardedAdValid() override { return ready; }
  void ShowBanner() override {}
  void CloseBanner() override {}
  void ShowInterstitial(std::function<void()>) override {}
  void CloseInterstitial() override {}
};

// The game scene as the game opens it, with a "Menu" scene to go back to
// and the stored solution playable move by move.
class PlayFixture : public GameSceneFixture, public ::testing::Test {
 protected:
  PlayFixture() {
    AdManager::sUseDemoAds = false;
    game.RegisterScene("Menu", [] { Engine::Object::Create("MenuScene"); });
    MenuReturn::sReturnFromGame = false;
  }
  ~PlayFixture() override { MenuReturn::sReturnFromGame = false; }

  static GS_Game* Game() { return GS_Game::mInstance; }
  static GameLogic* Logic() { return GameLogic::mInstance; }
  template <typename T>
  static T* State() {
    return Engine::Object::FindObjectOfType<T>();
  }
  DataOfBoard::BoardSnapshotPtr Snapshot() const { return board->mBoardData->CreateSnapshot(); }
  const std::vector<DataOfBoard::BoardMoves::BlockMoveData>& Solution() const {
    return board->mBoardData->mBoardMoves->mBlockMoveDataList;
  }
  // Plays the first `count` moves of the stored solution (all by default).
  void SlideSolution(size_t count = 1000) {
    const auto moves = Solution();
    for (size_t i = 0; i < moves.size() && i < count; ++i) {
      ASSERT_TRUE(BlockPicker::SlideBlock(moves[i].mBlockID, moves[i].mMoveDir, moves[i].mStep)) << "move " << i;
    }
  }
  // Plays the level to its win and runs until the win screen is entered.
  void Win() {
    SlideSolution();
    ASSERT_TRUE(game.RunUntil([] { return CurState() == "Result"; }, 240)) << CurState();
  }
  // A video in the facade's slot.
  std::shared_ptr<TestVideo> OfferVideos() {
    auto video = std::make_shared<TestVideo>();
    AdManager::mInstance->mCurAwardedAdMgr = video;
    return video;
  }
  double SecondsUntil(const std::function<bool()>& condition, int maxFrames = 60 * 20) {
    const double start = Engine::Time::GameTime();
    EXPECT_TRUE(game.RunUntil(condition, maxFrames));
    return Engine::Time::GameTime() - start;
  }
};
