/*
 * Gives the prefab registry a builder for each board size and block type, keyed by folder and enum
 * name. Pictures are painted before registering, because the builders look their sprites up by
 * name and take sizes from them. A builder assembles a plain object tree in code and fills in the
 * component's object and sprite fields. When a sprite is not found, the object is still built, but
 * the scale or collider size that depends on it is left alone.
 */
#include "game/boardview/BoardPrefabs.h"

#include <string>

#include "board/GlobalDefine.h"
#include "engine/core/Object.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "game/boardview/Block.h"
#include "game/boardview/Board.h"
#include "game/boardview/BoardArt.h"

using namespace Engine;
using EBlockType = GlobalDefine::EBlockType;
using EBoardType = GlobalDefine::EBoardType;

namespace {

// Sorting orders of the board's pictures, back to front.
constexpr int kTrayOrder = 0;
constexpr int kBorderOrder = 1;
constexpr int kExitOrder = 2;
constexpr int kBlockOrder = 3;

// The sprite may be null, so callers that measure it through the returned renderer check it first.
SpriteRenderer* AddPicture(Object* object, const std::string& sprite, int order) {
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->mSprite = SpriteLibrary::Shared().Find(sprite);
  renderer->mSortingOrder = order;
  return renderer;
}

// A border piece: its collider spans width × height local units and the
// picture is stretched over it.
Object* MakeBorder(Object* board, const std::string& name, Vector3 position, float width, float height,
                   bool horizontal) {
  Object* border = Object::Create(name, board);
  border->SetLocalPosition(position);
  auto* collider = border->AddComponent<BoxCollider>();
  collider->mSize = {width, height, 0.2f};
  // The picture is a child so that stretching it does not also scale the collider, which sits on
  // the unscaled border.
  Object* picture = Object::Create("Picture", border);
  SpriteRenderer* renderer =
      AddPicture(picture, horizontal ? "Sprites/Board/Border_Horizontal" : "Sprites/Board/Border_Vertical", kBorderOrder);
  if (renderer->mSprite) {
    picture->SetLocalScale({width / renderer->mSprite->WorldWidth(), height / renderer->mSprite->WorldHeight(), 1});
  }
  return border;
}

// The grid is centred on the root, and borders are shifted out by t / 2 so their inner edges lie
// exactly at ±half. The horizontal ones are 2 * t longer to cover the corners, so the vertical
// ones span only the inner side.
Object* MakeBoard(int n) {
  const float inner = BoardPrefabs::kInnerSize, t = BoardPrefabs::kBorder, half = inner / 2;
  Object* root = Object::Create("Board_" + std::to_string(n));
  auto* board = root->AddComponent<Board>();
  Object* tray = Object::Create("Tray", root);
  tray->SetLocalPosition({0, 0, 0.05f});
  // The tray is not scaled here: its pixels per unit already make it 5.4 units wide for every n (n
  // = 6: 432 pixels at 80 per unit). A change of kInnerSize needs the same change in PaintTray.
  AddPicture(tray, "Sprites/Board/Tray_" + std::to_string(n), kTrayOrder);
  board->m_Boarder_Up = MakeBorder(root, "Boarder_Up", {0, half + t / 2, 0}, inner + 2 * t, t, true);
  board->m_Boarder_Down = MakeBorder(root, "Boarder_Down", {0, -half - t / 2, 0}, inner + 2 * t, t, true);
  board->m_Boarder_Left = MakeBorder(root, "Boarder_Left", {-half - t / 2, 0, 0}, t, inner, false);
  board->m_Boarder_Right = MakeBorder(root, "Boarder_Right", {half + t / 2, 0, 0}, t, inner, false);
  Object* gate = Object::Create("ExitGate", root);
  SpriteRenderer* opening = AddPicture(gate, "Sprites/Board/ExitGate", kBorderOrder);
  if (opening->mSprite) {
    const float cell = inner / static_cast<float>(n);
    gate->SetLocalScale({t / opening->mSprite->WorldWidth(), cell / opening->mSprite->WorldHeight(), 1});
  }
  // Height 0 is just the middle of the side, for n = 6 the line between two rows; the template
  // knows no exit row.
  gate->SetLocalPosition({half + t / 2, 0, -0.02f});
  board->m_ExitGate = gate;
  Object* exit = Object::Create("ExitLight", root);
  SpriteRenderer* light = AddPicture(exit, "Sprites/Board/Exit", kExitOrder);
  if (light->mSprite) {
    const float cell = inner / static_cast<float>(n);
    // The light is 1.6 border widths across, so it reaches 0.3 * t past the border on both sides,
    // and leaves 5% of the cell free above and below.
    exit->SetLocalScale({t * 1.6f / light->mSprite->WorldWidth(), cell * 0.9f / light->mSprite->WorldHeight(), 1});
  }
  exit->SetLocalPosition({half + t / 2, 0, -0.05f});
  board->m_ExitLight = exit;
  board->m_BlockRoot = Object::Create("BlockRoot", root);
  // Blocks hang from the grid's upper-left inner corner, so cells lie at positive x and negative y
  // from here.
  board->m_BlockRoot->SetLocalPosition({-half, half, -0.01f});
  return root;
}

Object* MakeBlock(EBlockType type) {
  const std::string name = GlobalDefine::Name(type);
  Object* root = Object::Create(name);
  root->SetLayer(Layers::NameToLayer(Block::kLayerName));
  SpriteRenderer* renderer = AddPicture(root, "Sprites/Blocks/" + name, kBlockOrder);
  auto* collider = root->AddComponent<BoxCollider>();
  // Block pictures are one unit per cell, so an H_2 collider is 2 × 1 before the block is scaled
  // to the board's cells.
  if (renderer->mSprite) collider->mSize = {renderer->mSprite->WorldWidth(), renderer->mSprite->WorldHeight(), 0.2f};
  auto* block = root->AddComponent<Block>();
  // The shipped red blocks are two-cell horizontal ones, with a colour per
  // category; a red block of another type (the editor's) has one picture.
  if (type == EBlockType::H_2) {
    for (int i = 0; i < ArtPainter::kRedColorCount; ++i) {
      // The position in the list is the colour index, so the order must be kept.
      block->m_SpritesForRed.push_back(SpriteLibrary::Shared().Find("Sprites/Blocks/Red_" + std::to_string(i)));
    }
  } else {
    block->m_SpritesForRed.push_back(SpriteLibrary::Shared().Find("Sprites/Blocks/Red_" + name));
  }
  return root;
}

}  // namespace

void BoardPrefabs::RegisterAll() {
  BoardArt::PaintAll(SpriteLibrary::Shared());
  for (EBoardType type : {EBoardType::Board_5, EBoardType::Board_6, EBoardType::Board_7, EBoardType::Board_8}) {
    const int n = Board::RowCountOfType(type);
    // The size is captured by value because the builder outlives this loop.
    PrefabRegistry::Register(std::string(Board::kPrefabFolder) + "/" + GlobalDefine::Name(type), [n] { return MakeBoard(n); });
  }
  // Relies on the block types being consecutive from H_2 to SQ_2; a type added outside that range
  // gets no template.
  for (int t = static_cast<int>(EBlockType::H_2); t <= static_cast<int>(EBlockType::SQ_2); ++t) {
    const auto type = static_cast<EBlockType>(t);
    PrefabRegistry::Register(std::string(Block::kPrefabFolder) + "/" + GlobalDefine::Name(type), [type] { return MakeBlock(type); });
  }
}
