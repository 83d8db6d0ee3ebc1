#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shunt/shuntgame/SceneCatalog.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rewards/gifts/OnlineTimeMainButton.h"
#include "tests/game/GameSceneFixture.h"

namespace {

struct Place {
  std::string name;
  Engine::Rect rect;  // screen pixels, top-left origin
};

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The level screen as the game builds it, with the pieces and services the
// other scenes add to it.
class LevelScreenLayout : public GameEnvironment, public ::testing::Test {
 protected:
  LevelScreenLayout() {
    SceneCatalog::RegisterAll(game.GetWorld().Scenes());
    game.GetWorld().Construct([] { SceneCatalog::CreateServices(); });
    game.RunFrames(1);
  }

  static void AddPlace(std::vector<Place>& places, Engine::Object* object) {
    if (!object->IsShownInHierarchy()) return;
    auto* rect = object->GetComponent<Engine::RectTransform>();
    Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (canvas) places.push_back({object->GetName(), canvas->ToScreen(rect->GetCanvasRect())});
  }

  // Every control a press can reach (shown, interactable buttons and the
  // floating gift) and the board. A tip passes over the screen for a few
  // seconds and is left out.
  std::vector<Place> Controls(Engine::Vector2 screen) {
    std::vector<Place> places;
    for (Engine::Button* button : Engine::Object::FindObjectsOfType<Engine::Button>()) {
      if (button->mInteractable && button->GetObject()->GetName() != "TextIconTipPanel") AddPlace(places, button->GetObject());
    }
    for (auto* gift : Engine::Object::FindObjectsOfType<OnlineTimeMainButton>()) AddPlace(places, gift->GetObject());
    Board* board = GameLogic::mInstance->mBoard;
    const float half = (BoardPrefabs::kInnerSize + 2 * BoardPrefabs::kBorder) / 2 * board->GetObject()->GetLocalScale().x;
    const Engine::Vector3 centre = board->GetObject()->GetPosition();
    const Engine::Vector3 low = Engine::Camera::Main()->WorldToScreenPoint({centre.x - half, centre.y - half, 0});
    const Engine::Vector3 high = Engine::Camera::Main()->WorldToScreenPoint({centre.x + half, centre.y + half, 0});
    places.push_back({"Board", {low.x, screen.y - high.y, high.x - low.x, high.y - low.y}});
    return places;
  }

  Engine::HeadlessGame game;
};

// The tallest phone, the common one, a 10 : 16 tablet and the widest shape
// the window shows (wider windows get bars): the board and every control
// keep clear of each other and of the screen's edges.
TEST_F(LevelScreenLayout, NoTwoControlsOverlapAtAnyShapeTheGameShows) {
  for (Engine::Vector2 screen : {Engine::Vector2{450, 975}, {576, 1024}, {600, 960}, {640, 960}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    game.Backend().SetScreenSize(screen);
    GameLogic::LoadLevel(2);
    game.RunFrames(1);
    ASSERT_TRUE(game.RunUntil([] { return GameLogic::mInstance && GameLogic::mInstance->CurStateName() == "Game"; }, 120));
    const std::vector<Place> places = Controls(screen);
    std::string names;
    for (const auto& place : places) names += place.name + " ";
    ASSERT_GE(places.size(), 8u) << names;
    for (size_t i = 0; i < places.size(); ++i) {
      const Engine::Rect& r = places[i].rect;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= screen.x && r.yMax() <= screen.y) << places[i].name << " is on the screen";
      for (size_t j = i + 1; j < places.size(); ++j) {
        EXPECT_FALSE(Overlap(r, places[j].rect)) << places[i].name << " and " << places[j].name;
      }
    }
  }
}

}  // namespace
