#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shunt/shuntgame/SceneCatalog.h"
#include "engine/headless/HeadlessGame.h"
#include "rewards/gifts/OnlineTimeChooseGiftPanel.h"
#include "rewards/gifts/OnlineTimeGetGiftPanel.h"
#include "rewards/gifts/OnlineTimeMainButton.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "game/playscreen/GS_Game.h"
#include "game/playscreen/GS_Result.h"
#include "game/playscreen/HelpPanel.h"
#include "game/playscreen/PauseUI.h"
#include "rewards/ads/AdManager.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/game/PlayFixture.h"
#include "tests/shunt/ScreenPlaces.h"

namespace {

// The level screen as the game builds it, with the pieces and services the
// other scenes add to it.
class LevelScreenLayout : public GameEnvironment, public ::testing::Test {
 protected:
  LevelScreenLayout() {
    SceneCatalog::RegisterAll(game.GetWorld().Scenes());
    game.GetWorld().Construct([] { SceneCatalog::CreateServices(); });
    game.RunFrames(1);
  }

  // Every control a press can reach under `root` (all of the screen without
  // a root) and the floating gift, which floats over every panel.
  static std::vector<ScreenPlace> Controls(Engine::Object* root = nullptr) {
    std::vector<ScreenPlace> places = ControlsOnScreen(root);
    if (!root) return places;
    for (auto* gift : Engine::Object::FindObjectsOfType<OnlineTimeMainButton>()) {
      if (ScreenPlace place; PlaceOf(gift->GetObject(), place)) places.push_back(place);
    }
    return places;
  }

  static ScreenPlace BoardPlace(Engine::Vector2 screen) {
    Board* board = GameLogic::mInstance->mBoard;
    const float half = (BoardPrefabs::kInnerSize + 2 * BoardPrefabs::kBorder) / 2 * board->GetObject()->GetLocalScale().x;
    const Engine::Vector3 centre = board->GetObject()->GetPosition();
    const Engine::Vector3 low = Engine::Camera::Main()->WorldToScreenPoint({centre.x - half, centre.y - half, 0});
    const Engine::Vector3 high = Engine::Camera::Main()->WorldToScreenPoint({centre.x + half, centre.y + half, 0});
    return {"Board", {low.x, screen.y - high.y, high.x - low.x, high.y - low.y}};
  }

  // No two places overlap and each is on the screen; a panel's card (given
  // apart, since it holds its own controls) is on the screen and clear of
  // the floating gift.
  static void ExpectClear(Engine::Vector2 screen, const std::vector<ScreenPlace>& places, Engine::Object* card = nullptr) {
    EXPECT_EQ(LayoutFaults(places, screen), "");
    if (!card) return;
    ScreenPlace shown;
    ASSERT_TRUE(PlaceOf(card, shown)) << card->GetName() << " is shown";
    const Engine::Rect& c = shown.rect;
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.xMax() <= screen.x && c.yMax() <= screen.y) << card->GetName() << " is on the screen";
    for (auto* gift : Engine::Object::FindObjectsOfType<OnlineTimeMainButton>()) {
      if (ScreenPlace floating; PlaceOf(gift->GetObject(), floating)) {
        EXPECT_FALSE(Overlap(c, floating.rect)) << card->GetName() << " and the floating gift";
      }
    }
  }

  static std::string Names(const std::vector<ScreenPlace>& places) {
    std::string names;
    for (const auto& place : places) names += place.name + " ";
    return names;
  }

  void PlayLevel(Engine::Vector2 screen, uint16_t level) {
    game.Backend().SetScreenSize(screen);
    GameLogic::LoadLevel(level);
    game.RunFrames(1);
    ASSERT_TRUE(game.RunUntil([] { return GameLogic::mInstance && GameLogic::mInstance->CurStateName() == "Game"; }, 120));
  }

  void WinByTheSolution() {
    for (const auto& move : GameLogic::mInstance->mBoard->mBoardData->mBoardMoves->mBlockMoveDataList) {
      ASSERT_TRUE(BlockPicker::SlideBlock(move.mBlockID, move.mMoveDir, move.mStep));
    }
    ASSERT_TRUE(game.RunUntil([] { return GameLogic::mInstance->CurStateName() == "Result"; }, 240));
  }

  template <typename T>
  static T* Find() {
    return Engine::Object::FindObjectOfType<T>();
  }

  Engine::HeadlessGame game;
};

// The tallest phone, the common one, a 10 : 16 tablet and the widest shape
// the window shows (wider windows get bars).
const Engine::Vector2 kShapes[] = {{450, 975}, {576, 1024}, {600, 960}, {640, 960}};

std::string ShapeName(Engine::Vector2 screen) {
  return std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
}

// The board and every control keep clear of each other and of the screen's
// edges.
TEST_F(LevelScreenLayout, NoTwoControlsOverlapAtAnyShapeTheGameShows) {
  for (Engine::Vector2 screen : kShapes) {
    SCOPED_TRACE(ShapeName(screen));
    PlayLevel(screen, 2);
    std::vector<ScreenPlace> places = Controls();
    places.push_back(BoardPlace(screen));
    ASSERT_GE(places.size(), 8u) << Names(places);
    ExpectClear(screen, places);
  }
}

// The pause and help panels over the play screen.
TEST_F(LevelScreenLayout, ThePauseAndHelpPanelsStayClearOfEachOtherAndOfTheFloatingGift) {
  for (Engine::Vector2 screen : kShapes) {
    SCOPED_TRACE(ShapeName(screen));
    PlayLevel(screen, 5);
    HelpPanel* help = Find<HelpPanel>();
    ASSERT_TRUE(help && help->GetObject()->IsShownInHierarchy()) << "the first level with help";
    game.RunFrames(30);
    const std::vector<ScreenPlace> helpControls = Controls(help->GetObject()->GetParent());
    EXPECT_GE(helpControls.size(), 2u) << Names(helpControls);
    ExpectClear(screen, helpControls, help->GetObject());
    help->GetObject()->GetParent()->Hide();

    GS_Game::mInstance->OnPauseBtn();
    game.RunFrames(30);
    PauseUI* pause = Find<PauseUI>();
    const std::vector<ScreenPlace> pauseControls = Controls(pause->GetObject());
    EXPECT_GE(pauseControls.size(), 5u) << Names(pauseControls);
    ExpectClear(screen, pauseControls, pause->m_PausePanel);
  }
}

// The win screen with its buttons and its offer, and the gift box it opens.
TEST_F(LevelScreenLayout, TheWinScreenItsOfferAndItsGiftBoxStayClearOfEachOther) {
  for (Engine::Vector2 screen : kShapes) {
    SCOPED_TRACE(ShapeName(screen));
    PlayLevel(screen, 5);
    if (HelpPanel* help = Find<HelpPanel>()) help->GetObject()->GetParent()->Hide();
    AdManager::mInstance->mCurAwardedAdMgr = std::make_shared<TestVideo>();
    WinByTheSolution();
    GS_Result* result = Find<GS_Result>();
    ASSERT_TRUE(game.RunUntil([result] { return result->m_Win_ShakeGiftPanel->IsShownSelf(); }, 600));
    game.RunFrames(30);
    const std::vector<ScreenPlace> winControls = Controls(result->m_ResultUI_Win);
    EXPECT_GE(winControls.size(), 5u) << Names(winControls);
    ExpectClear(screen, winControls, result->m_Win_Panel);

    result->OnClickShakePhonePanel();
    game.RunFrames(30);
    const std::vector<ScreenPlace> giftControls = Controls(result->m_Win_OpenGiftPanel);
    EXPECT_GE(giftControls.size(), 3u) << Names(giftControls);
    ExpectClear(screen, giftControls, result->m_Win_OpenGiftPanel->FindChild("Card"));
    AdManager::mInstance->mCurAwardedAdMgr = nullptr;
  }
}

// The floating gift's own panels, opened over the play screen: the boxes to
// pick from, then the gift with its claim and double buttons.
TEST_F(LevelScreenLayout, TheFloatingGiftsPanelsStayClearOfEachOtherOverThePlayScreen) {
  for (Engine::Vector2 screen : kShapes) {
    SCOPED_TRACE(ShapeName(screen));
    PlayLevel(screen, 2);
    OnlineTimeRewardMgr* mgr = OnlineTimeRewardMgr::mInstance;
    ASSERT_NE(mgr, nullptr);
    mgr->mNextRewardCountDownTime = 0;
    mgr->OnClickTimeRewardMainBtn();
    game.RunFrames(30);
    const std::vector<ScreenPlace> boxes = Controls(mgr->m_ChooseGiftPanel->GetObject());
    EXPECT_GE(boxes.size(), 4u) << Names(boxes);
    ExpectClear(screen, boxes);
    mgr->m_ChooseGiftPanel->GetObject()->Hide();
    mgr->m_GetItemPanel->GetObject()->Show();
    game.RunFrames(30);
    const std::vector<ScreenPlace> gift = Controls(mgr->m_GetItemPanel->GetObject());
    EXPECT_GE(gift.size(), 2u) << Names(gift);
    ExpectClear(screen, gift);
    mgr->OnCloseGetItemPanelBtn();
    game.RunFrames(1);
  }
}

}  // namespace
