#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/headless/HeadlessGame.h"
#include "game/boardview/Block.h"
#include "game/boardview/BlockPicker.h"
#include "game/boardview/Board.h"
#include "game/boardview/BoardPrefabs.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"
#include "tests/board/BoardRows.h"

// A scene with the main camera, the event bus and one board built from rows
// through the board templates, with a block picker whose put-downs are
// recorded. Pointer helpers work in board cells.
class BoardSceneFixture {
 public:
  struct PutDown {
    uint8_t blockID, fromRow, fromCol, atRow, atCol;
    bool operator==(const PutDown&) const = default;
  };

  BoardSceneFixture() {
    GlobalData::sIsEditorMode = false;
    BoardPrefabs::RegisterAll();
  }
  ~BoardSceneFixture() { GlobalData::sIsEditorMode = false; }

  void Build(const std::vector<std::string>& rows, GlobalDefine::EBoardType type) {
    game.BuildScene([&] {
      Engine::Object* camera = Engine::Object::Create("Main Camera");
      camera->SetTag("MainCamera");
      camera->SetLocalPosition({0, 0, -10});
      camera->AddComponent<Engine::Camera>();
      EventMgr::CreateInstance();
      board = Board::CreateBoard(type);
      ASSERT_NE(board, nullptr);
      board->GetObject()->SetPosition({0, 0.2f, 0});
      board->LoadBoardData(BoardFromRows(rows), false);
      BlockPicker::Init([this](BlockDragInfo& drag, uint8_t atRow, uint8_t atCol) {
        const uint8_t id = drag.mFromBlock && drag.mFromBlock->mBlockData ? drag.mFromBlock->mBlockData->BlockID() : 0;
        putDowns.push_back({id, drag.mFromRow, drag.mFromCol, atRow, atCol});
        EventMgr::FireEvent("OnBlockPutDown", std::to_string(id));
      });
      BlockPicker::SetBoard(board);
    });
    game.RunFrames(1);
  }

  // The screen point of a place given in cells: (row, col) may be fractional,
  // (0.5, 0.5) being the centre of the top-left cell.
  Engine::Vector2 ScreenAt(float row, float col) const {
    const Engine::Vector3 origin = board->CellCenterInWorldSpace(0, 0);
    const float unit = Block::mBlockWorldUnitSize;
    const Engine::Vector3 world{origin.x + (col - 0.5f) * unit, origin.y - (row - 0.5f) * unit, 0};
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Presses at a place, moves by (dRow, dCol) cells in a few steps and
  // releases there; one input event per frame, as a hand would.
  void Drag(float row, float col, float dRow, float dCol) {
    DragBegin(row, col);
    DragTo(row + dRow, col + dCol);
    DragEnd(row + dRow, col + dCol);
  }
  void DragBegin(float row, float col) {
    mAt = ScreenAt(row, col);
    game.Press(mAt);
  }
  void DragTo(float row, float col) {
    const Engine::Vector2 to = ScreenAt(row, col);
    game.Move(mAt, to, 4);
    mAt = to;
  }
  void DragEnd(float row, float col) {
    game.Release(ScreenAt(row, col));
    game.RunFrames(1);
  }

  std::vector<std::string> BoardRows() const { return DataOfBoard::BoardText::ToRows(*board->mBoardData); }

  Engine::HeadlessGame game;
  Board* board = nullptr;
  std::vector<PutDown> putDowns;

 private:
  Engine::Vector2 mAt;
};
