/*
 * Assembles the play scene in code: camera, backdrop, board place, move guide, selection rings,
 * then the state objects that GamePlayUI fills in. Build asks FitBoard once for a view and uses it
 * twice, for the camera's half height and for the board's y, so both must come from the same call.
 * FitBoard reckons in canvas units, because the heading and the controls are laid out in them, and
 * turns the result back into world units at the end.
 */
#include "game/playscreen/GameScene.h"

#include <algorithm>
#include <string>

#include "board/GlobalDefine.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/boardview/Board.h"
#include "game/boardview/BoardPrefabs.h"
#include "game/playscreen/GS_Game.h"
#include "game/playscreen/GS_Ready.h"
#include "game/playscreen/GS_Result.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/GamePlayUI.h"
#include "game/boardview/KeyboardPlay.h"
#include "game/boardview/MoveGuide.h"

using namespace Engine;
using EBlockType = GlobalDefine::EBlockType;

namespace {

// The selection rings draw over the guide's frames and the arrows over both. The z values passed
// below (-0.2, -0.3, -0.4) step in the same order, so change the two together.
constexpr int kGuideFrameOrder = 4;
constexpr int kSelectionOrder = 5;
constexpr int kGuideArrowOrder = 7;

Object* MakePicture(Object* parent, const std::string& name, const std::string& sprite, float z, int order) {
  Object* object = Object::Create(name, parent);
  object->SetLocalPosition({0, 0, z});
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->mSprite = SpriteLibrary::Shared().Find(sprite);
  renderer->mSortingOrder = order;
  return object;
}

void BuildBackdrop(const Camera& camera) {
  Object* backdrop = MakePicture(nullptr, "Backdrop", "Sprites/UI/Background", 5.0f, -10);
  const auto* renderer = backdrop->GetComponent<SpriteRenderer>();
  // Without the picture there is no size to divide by, so the backdrop stays unscaled.
  if (!renderer->mSprite) return;
  // Covers the view on any screen shape.
  const float width = std::max(camera.ViewWidth(), camera.ViewHeight()) * 1.2f;
  // Each axis gets its own scale, so the picture may be stretched rather than leave a gap at an
  // edge.
  backdrop->SetLocalScale({width / renderer->mSprite->WorldWidth(), camera.ViewHeight() * 1.05f / renderer->mSprite->WorldHeight(), 1});
}

MoveGuide* BuildMoveGuide() {
  Object* root = Object::Create("MoveGuide");
  auto* guide = root->AddComponent<MoveGuide>();
  auto frame = [&](EBlockType type) {
    return MakePicture(root, "Frame_" + GlobalDefine::Name(type), "Sprites/Guide/Frame_" + GlobalDefine::Name(type), -0.2f,
                       kGuideFrameOrder);
  };
  guide->m_Frame_H2 = frame(EBlockType::H_2);
  guide->m_Frame_H3 = frame(EBlockType::H_3);
  guide->m_Frame_H4 = frame(EBlockType::H_4);
  guide->m_Frame_V2 = frame(EBlockType::V_2);
  guide->m_Frame_V3 = frame(EBlockType::V_3);
  guide->m_Frame_V4 = frame(EBlockType::V_4);
  guide->m_Frame_SQ2 = frame(EBlockType::SQ_2);
  auto arrow = [&](const char* dir) {
    return MakePicture(root, std::string("Arrow_") + dir, std::string("Sprites/Guide/Arrow_") + dir, -0.4f, kGuideArrowOrder);
  };
  guide->m_Arrow_Up = arrow("Up");
  guide->m_Arrow_Down = arrow("Down");
  guide->m_Arrow_Left = arrow("Left");
  guide->m_Arrow_Right = arrow("Right");
  root->Hide();
  return guide;
}

KeyboardPlay* BuildKeyboardPlay() {
  Object* root = Object::Create("KeyboardPlay");
  auto* keys = root->AddComponent<KeyboardPlay>();
  // Rings are pushed in enum order, so the ring of type t sits at index t - H_2; reordering the
  // enum moves them. They are hidden one by one while the root with the component stays shown.
  for (int t = static_cast<int>(EBlockType::H_2); t <= static_cast<int>(EBlockType::SQ_2); ++t) {
    const std::string type = GlobalDefine::Name(static_cast<EBlockType>(t));
    Object* ring = MakePicture(root, "Selection_" + type, "Sprites/Board/Select_" + type, -0.3f, kSelectionOrder);
    ring->Hide();
    keys->m_SelectionRings.push_back(ring);
  }
  return keys;
}


}  // namespace

GameScene::BoardView GameScene::FitBoard(float w, float h) {
  BoardView view;
  if (w <= 0 || h <= 0) return view;
  const float aspect = w / h;
  // The interface canvas as its scaler sizes it, in canvas units.
  const float canvasScale = CanvasScaler::ScaleWithScreenSize({w, h}, {640, 960}, aspect > 0.6666667f ? 1.0f : 0.0f);
  const float canvasHeight = h / canvasScale;
  // Both edges are measured from the screen's centre, up being positive: a canvas 960 units high
  // gives top 252, bottom -185 and so a band of 437.
  const float top = canvasHeight / 2 - GamePlayUI::kHeadingBottom, bottom = GamePlayUI::kControlsTop - canvasHeight / 2;
  // The board's scale as the board view sets it (the screen-ratio factor).
  const float scale = std::min(Board::ScreenScaleFactor(w, h), aspect / 0.6666667f);
  const float outer = (BoardPrefabs::kInnerSize + 2 * BoardPrefabs::kBorder) * scale;
  const float band = top - bottom;
  // At half height s a world unit is canvasHeight / (2 * s) canvas units, so the board fits once s
  // reaches outer * canvasHeight / (2 * band). With 960 and 437 that is about 1.1 * outer, so
  // kViewSize holds until outer passes about 4.55.
  if (band > 0) view.orthographicSize = std::max(kViewSize, outer * canvasHeight / (2 * band));
  const float unitsPerWorld = canvasHeight / (2 * view.orthographicSize);
  const float half = outer * unitsPerWorld / 2;
  // Keeps the whole board inside the band. With 96 units per world and outer 4.4, half is 211.2
  // and the centre may lie from 26.2 to 40.8; the wanted 19.2 becomes 26.2, a boardY of about
  // 0.27. std::clamp needs its limits in order, hence the min: a board taller than the band hangs
  // from the top edge.
  const float centre = std::clamp(kBoardY * unitsPerWorld, std::min(bottom + half, top - half), top - half);
  view.boardY = centre / unitsPerWorld;
  return view;
}

void GameScene::Build() {
  BoardPrefabs::RegisterAll();
  Object* cameraObject = Object::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->SetLocalPosition({0, 0, -10});
  Camera* camera = cameraObject->AddComponent<Camera>();
  const BoardView view = FitBoard(Screen::Width(), Screen::Height());
  // Must be set before BuildBackdrop, which sizes the picture from the camera's view.
  camera->mOrthographicSize = view.orthographicSize;
  BuildBackdrop(*camera);

  Object* boardPlace = Object::Create("BoardCreatePosition");
  boardPlace->SetLocalPosition({0, view.boardY, 0});
  MoveGuide* guide = BuildMoveGuide();
  KeyboardPlay* keyboard = BuildKeyboardPlay();

  Object* root = Object::Create("GameLogic");
  auto* logic = root->AddComponent<GameLogic>();
  // Has to match the name of a state below. No state name is set here, and a state without one is
  // named after its object, so renaming "Ready", "Game" or "Result" renames the state. They must
  // also stay direct children of this root, where the machine looks for them.
  logic->mStartupStateName = "Ready";
  logic->m_BoardCreatePosition = boardPlace;
  logic->m_MoveGuide = guide;
  // The states wait hidden; the machine shows the current one.
  Object* ready = Object::Create("Ready", root);
  ready->Hide();
  auto* readyState = ready->AddComponent<GS_Ready>();
  Object* game = Object::Create("Game", root);
  game->Hide();
  auto* gameState = game->AddComponent<GS_Game>();
  Object* result = Object::Create("Result", root);
  result->Hide();
  auto* resultState = result->AddComponent<GS_Result>();
  // Comes last because it takes the three states, the guide and the keyboard component, which must
  // all exist by now.
  GamePlayUI::Build(readyState, gameState, resultState, guide, keyboard);
}
