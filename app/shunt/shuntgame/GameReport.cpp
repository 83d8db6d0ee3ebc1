/*
 * Describes the running game as one JSON object, for a reader outside the program. ToJson gathers
 * the scene, play state, result, board and visible level icons from the game's shared instances,
 * and Write puts that text in a file. Parts of the game that do not exist at the moment are
 * reported as null, so those keys are present in any state.
 */
#include "app/shunt/shuntgame/GameReport.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "board/BoardData.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/boardview/Board.h"
#include "game/playscreen/DailyRecord.h"
#include "game/playscreen/GS_Game.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/PlayOnScreen.h"
#include "menu/browser/LevelIcon.h"
#include "services/progress/GlobalData.h"

std::string GameReport::ToJson(const std::vector<std::string>& errors) {
  using json = nlohmann::ordered_json;
  json report;
  Engine::World* world = Engine::World::Current();
  // Both branches are wrapped in json because the two sides of ?: need a common type.
  report["scene"] = world ? json(world->Scenes().GetActiveSceneName()) : json(nullptr);
  const std::string state = PlayOnScreen::StateName();
  report["state"] = state.empty() ? json(nullptr) : json(state);
  const GameLogic* logic = GameLogic::mInstance;
  // The level data is a static member, so the instance is tested as well: without game logic the
  // level is null whatever the static holds.
  report["level"] = logic && GameLogic::mCurLevelData ? json(GameLogic::mCurLevelData->LevelID()) : json(nullptr);
  report["code"] = logic && logic->mPlay ? json(logic->CurBoardCode()) : json(nullptr);
  report["moves"] = GS_Game::mInstance ? json(GS_Game::mInstance->CurMoves()) : json(nullptr);
  // What the player keeps of today's puzzle, read back from the preferences.
  const DailyRecord::Date today = DailyRecord::Today();
  report["daily"] = {{"date", DailyPuzzle::Text(today)},
                     {"streak", DailyRecord::Streak(today)},
                     {"moves", DailyRecord::Moves(today)},
                     {"stars", DailyRecord::Stars(today)}};
  const bool won = logic && logic->mGameResult == GameLogic::EGameResult::Win;
  if (logic) {
    // Indexed by the enum's value, so the names must stay in the order of EGameResult, and a new
    // result needs a new name here.
    static const char* const kResults[] = {"NotYet", "Win", "Lose"};
    report["result"] = kResults[static_cast<int>(logic->mGameResult)];
  } else {
    report["result"] = nullptr;
  }
  // After a win, the count stored at the finish replaces the one from GS_Game. Assigning an
  // existing key keeps its place in the ordered object.
  if (won) report["moves"] = logic->mUsedMovesWhenFinish;
  report["stars"] = won ? json(logic->mCurPlayStars) : json(nullptr);
  report["best"] = won ? json(logic->mCurPlayIsBestMoves) : json(nullptr);
  report["tip_items"] = GlobalData::mInstance ? json(GlobalData::TipItemCount()) : json(nullptr);
  // Either the logic or its board may be missing, and both cases end in a null board below.
  const DataOfBoard::BoardData* board = logic && logic->mBoard ? logic->mBoard->mBoardData.get() : nullptr;
  if (board) {
    // The codes are the snapshot's raw 16-bit values, written as plain numbers.
    const auto snapshot = board->CreateSnapshot();
    json codes = json::array();
    for (uint16_t code : snapshot->Data()) codes.push_back(code);
    report["board"] = {{"rows", board->Row()}, {"cols", board->Col()}, {"codes", codes}};
  } else {
    report["board"] = nullptr;
  }
  std::vector<const LevelIcon*> icons;
  for (const LevelIcon* icon : Engine::Object::FindObjectsOfType<LevelIcon>()) {
    // Icons without a level are dropped here, which is why the sort and the loop below can use
    // mLevel unchecked. Icons hidden by themselves or by a parent are left out too.
    if (icon->mLevel && icon->GetObject()->IsShownInHierarchy()) icons.push_back(icon);
  }
  // Ordering by level ID makes the list independent of the order in which the objects were found.
  std::sort(icons.begin(), icons.end(),
            [](const LevelIcon* a, const LevelIcon* b) { return a->mLevel->LevelID() < b->mLevel->LevelID(); });
  json shown = json::array();
  for (const LevelIcon* icon : icons) {
    const uint16_t id = icon->mLevel->LevelID();
    // Stars and best come from the saved level results by ID, while the lock state is the icon's
    // own.
    shown.push_back({{"level", id},
                     {"stars", LevelCategoryPackMgr::GetLevelStars(id)},
                     {"best", LevelCategoryPackMgr::GetLevelBest(id)},
                     {"locked", icon->IsLocked()}});
  }
  report["level_icons"] = shown;
  report["errors"] = errors;
  return report.dump(2) + "\n";
}

// Replaces an existing file. If it cannot be opened, no report is built and the result is false;
// the error text is optional, so callers may pass null.
bool GameReport::Write(const std::string& path, const std::vector<std::string>& errors, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << ToJson(errors);
  if (!out) {
    if (error) *error = "could not write " + path;
    return false;
  }
  return true;
}
