#include <iostream>
#include <string>
#include <vector>

#include "app/shunt/shuntgame/GameRunner.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "engine/core/Backend.h"
#include "engine/core/World.h"
#include "engine/input/Accelerometer.h"
#include "game/boardview/Board.h"
#include "game/playscreen/GameLogic.h"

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
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return GameRunner::Run(args, std::cout, std::cerr);
}
