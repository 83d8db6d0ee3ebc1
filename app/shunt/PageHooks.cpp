// What the page around the program calls into the game for: the browser's
// events that SDL does not pass on, and the facts the page's tests read.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Backend.h"
#include "engine/core/World.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/AppEvents.h"
#include "game/boardview/Board.h"
#include "game/boardview/BoardLoader.h"
#include "game/playscreen/GameLogic.h"
#include "solver/search/AutomaticBoardBuilder.h"

// Where a cell of the board on screen is, as a fraction of the play area
// from its left (axis 0) or top (axis 1) edge, or -1 without a board: the
// page's tests drive the game by touch and need to know where to put a finger.
extern "C" EMSCRIPTEN_KEEPALIVE double shunt_web_cell(int row, int col, int axis) {
  Engine::World* world = Engine::World::Current();
  if (!world || !GameLogic::mInstance || !GameLogic::mInstance->mBoard) return -1;
  const Engine::Vector2 screen = world->GetBackend().GetScreenSize();
  const Engine::Vector3 at =
      GameLogic::mInstance->mBoard->CellCenterInScreenSpace(static_cast<uint8_t>(row), static_cast<uint8_t>(col));
  return axis == 0 ? at.x / screen.x : 1.0 - at.y / screen.y;
}

// A reading of the device's motion sensor, in g, from the page.
extern "C" EMSCRIPTEN_KEEPALIVE void shunt_web_motion(double x, double y, double z) {
  Engine::Accelerometer::ReportDeviceReading({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

// The tab was hidden (another tab, another app, the screen locked) or shown
// again. A hidden page gets no more frames, so the game must hear of it now,
// not in a next frame that may never come before the browser ends the page:
// it pauses and saves as on losing the window's focus, and the page then
// hands the saves to the browser's storage.
extern "C" EMSCRIPTEN_KEEPALIVE void shunt_web_visibility(int hidden) {
  if (hidden) {
    Engine::AppEvents::ReportFocus(false);
    Engine::AppEvents::ReportPause(true);
  } else {
    Engine::AppEvents::ReportPause(false);
    Engine::AppEvents::ReportFocus(true);
  }
}

// A shipped level solved exactly by the game's own solver, as JSON
// {"solved", "count", "visited", "moves": [[block, direction, cells], ...]}:
// the page's tests hold it against the desktop tool's answer. The text
// lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* shunt_web_solve(int level) {
  static std::string text;
  nlohmann::json answer = {{"solved", false}};
  if (auto board = BoardLoader::LoadBoardDataFromResources(static_cast<uint16_t>(level))) {
    std::vector<DataOfBoard::BoardSnapshotPtr> chain;
    const ExactSearchResult result = AutomaticBoardBuilder::SolveBoardExact(*board, chain, {});
    const auto moves = DataOfBoard::BoardMoves::CreateFromSnapshotList(chain);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& move : moves.mBlockMoveDataList) {
      list.push_back({move.mBlockID, GlobalDefine::Name(move.mMoveDir), move.mStep});
    }
    answer = {{"solved", result.mOutcome == EExactOutcome::Solved},
              {"count", moves.Count()},
              {"visited", result.mStats.mVisited},
              {"moves", list}};
  }
  text = answer.dump();
  return text.c_str();
}
