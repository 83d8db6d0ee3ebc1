/*
 * Builds the sandbox scene from code: a camera, a painted board of four by four cells with blocks
 * on it, and a canvas of texts, pictures and working widgets. Build runs the two helpers in turn;
 * the board is laid out in world units, the interface in offsets from anchors. BuildInterface ends
 * by handing its widgets and sounds to the SandboxController, which reacts to them from then on.
 */
#include "app/shunt/shuntgame/SandboxScene.h"

#include <string>

#include "app/shunt/shuntgame/SandboxController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/IconPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

using namespace Engine;

namespace {

constexpr float kUnit = 0.66f;  // world size of one board cell
// World height of the board's upper edge; rows are counted downwards from here.
constexpr float kBoardTop = 2.75f;

// The position is local to the parent. The renderer is returned so that the caller can reach both
// the sprite and its object, as the blocks do for their layer and collider.
SpriteRenderer* AddSprite(Object* parent, const std::string& name, const std::string& sprite, Vector3 position,
                          Vector3 scale, int order = 0) {
  Object* object = Object::Create(name, parent);
  object->SetLocalPosition(position);
  object->SetLocalScale(scale);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->mSprite = SpriteLibrary::Shared().Find(sprite);
  renderer->mSortingOrder = order;
  return renderer;
}

// The board is centred on x 0, so column 0 starts at -2 cells. Cell (0, 0) has its centre at x
// -0.99, y 2.42. Fractions are allowed: column 0.5 gives x -0.66, the line between columns 0 and
// 1, where a piece two cells wide has its centre.
Vector3 CellCenter(float row, float col) {
  return {-2 * kUnit + (col + 0.5f) * kUnit, kBoardTop - (row + 0.5f) * kUnit, 0};
}

void BuildBoard() {
  Object* board = Object::Create("Board");
  const float width = 4 * kUnit;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      // The camera stands at z -10, so adding 1 to z puts the cells behind the borders at 0.5 and
      // the blocks at -0.03.
      AddSprite(board, "Cell", "Sprites/Board/Cell", CellCenter(static_cast<float>(row), static_cast<float>(col)) + Vector3{0, 0, 1},
                {kUnit, kUnit, 1});
    }
  }
  // The bars are as long as the board plus one bar width at each end, so they meet at the corners:
  // 2.64 + 0.48 = 3.12 units. Dividing by 8 and by 0.4 turns length and thickness into scales,
  // here 0.39 and 0.6.
  const float bar = 0.24f, barScaleX = (width + 2 * bar) / 8.0f, barScaleY = bar / 0.4f;
  AddSprite(board, "Border_Up", "Sprites/Board/Border_Horizontal", {0, kBoardTop + bar / 2, 0.5f}, {barScaleX, barScaleY, 1}, 1);
  AddSprite(board, "Border_Down", "Sprites/Board/Border_Horizontal", {0, kBoardTop - width - bar / 2, 0.5f},
            {barScaleX, barScaleY, 1}, 1);
  // The upright bars take the same two scales with x and y swapped.
  AddSprite(board, "Border_Left", "Sprites/Board/Border_Vertical", {-width / 2 - bar / 2, kBoardTop - width / 2, 0.5f},
            {barScaleY, (width + 2 * bar) / 8.0f, 1}, 1);
  AddSprite(board, "Border_Right", "Sprites/Board/Border_Vertical", {width / 2 + bar / 2, kBoardTop - width / 2, 0.5f},
            {barScaleY, (width + 2 * bar) / 8.0f, 1}, 1);
  // Column 3.5 ends at the board's right edge, x 1.32; 0.12 more is half a bar, so the light sits
  // in the middle of the right border. Row 1 is the row of the red block.
  AddSprite(board, "ExitLight", "Sprites/Board/Exit", CellCenter(1, 3.5f) + Vector3{0.12f, 0, 0}, {0.9f, kUnit, 1}, 2);

  struct Block {
    const char* sprite;
    float row, col;  // centre in cells
  };
  const int blockLayer = Layers::NameToLayer("Block");
  // Centres are chosen so that no two blocks share a cell: a piece two cells long is centred on a
  // half, such as column 0.5 for columns 0 and 1, and one three cells long on a whole number.
  for (const Block& b : {Block{"Sprites/Blocks/H_2", 0, 0.5f}, Block{"Sprites/Blocks/Red_0", 1, 0.5f},
                         Block{"Sprites/Blocks/V_3", 1, 2}, Block{"Sprites/Blocks/V_2", 0.5f, 3},
                         Block{"Sprites/Blocks/H_2", 3, 2.5f}, Block{"Sprites/Blocks/SQ_2", 2.5f, 0.5f}}) {
    // The object is named after the last part of the sprite path, so "Sprites/Blocks/V_3" becomes
    // "V_3"; both "H_2" blocks get the same name.
    SpriteRenderer* renderer = AddSprite(board, std::string(b.sprite).substr(std::string("Sprites/Blocks/").size()), b.sprite, CellCenter(b.row, b.col) + Vector3{0, 0, -0.03f},
                                         {kUnit, kUnit, 1}, 3);
    renderer->GetObject()->SetLayer(blockLayer);
    auto* collider = renderer->GetObject()->AddComponent<BoxCollider>();
    // The size comes from the sprite, so the sprite must have been found by now. Taking 95% leaves
    // a small margin inside the picture's edge.
    collider->mSize = {renderer->mSprite->WorldWidth() * 0.95f, renderer->mSprite->WorldHeight() * 0.95f, 0.2f};
  }

  // A star gliding back and forth under the board: the tween.
  Object* glider = Object::Create("Glider");
  // Glow and star are children of the glider, so the one tween on the parent carries both, from x
  // -2 to x 2.
  glider->SetLocalPosition({-2.0f, kBoardTop - width - 0.7f, 0});
  AddSprite(glider, "Glow", "Sprites/UI/Glow", {}, {0.9f, 0.9f, 1}, 4);
  AddSprite(glider, "Star", "Sprites/UI/Star", {0, 0, -0.1f}, {0.5f, 0.5f, 1}, 5);
  Tween::MoveBy(glider, {4.0f, 0, 0}, 2.5f).SetEase(Ease::InOutQuad).SetLoops(-1);
}

// Creates the canvas and its widgets, then the sounds, and fills in the controller's pointers
// last, when all they point to exists.
void BuildInterface(SandboxController* controller) {
  auto& sprites = SpriteLibrary::Shared();
  Canvas* canvas = UiFactory::CreateCanvas("Canvas");
  Object* root = canvas->GetObject();
  // Anchors are fractions of the parent, with y 1 at its top. Offsets count upwards, so items
  // anchored to the top have a negative y.
  const Vector2 top{0.5f, 1}, bottom{0.5f, 0}, centre{0.5f, 0.5f};

  Text* title = UiFactory::CreateText(root, "Title", "Shunt Sandbox", 56, top, {0, -55}, {600, 72});
  title->mColor = Color::White();
  Text* chinese = UiFactory::CreateText(root, "Chinese", "滑动方块，让<color=#ff6b6b>红块</color>出去！", 36, top,
                                        {0, -115}, {600, 52});
  chinese->mColor = Color::FromBytes(0xFF, 0xE9, 0xB0);

  // The stars stand at x -110, 0 and 110, the middle one 10 lower. The first two are full and the
  // third is empty, to show both pictures.
  for (int i = 0; i < 3; ++i) {
    UiFactory::CreateImage(root, "Star" + std::to_string(i + 1), sprites.Find(i < 2 ? "Sprites/UI/Star" : "Sprites/UI/StarEmpty"),
                           top, {-110.0f + 110.0f * static_cast<float>(i), i == 1 ? -190.0f : -180.0f}, {88, 88});
  }
  UiFactory::CreateImage(root, "Crown", sprites.Find("Sprites/UI/Crown"), top, {215, -180}, {80, 65});

  Image* panel = UiFactory::CreateImage(root, "Panel", sprites.Find("Sprites/UI/PanelDark"), bottom, {0, 240}, {604, 440}, true);
  Object* p = panel->GetObject();
  Button* button = UiFactory::CreateButton(p, "SoundButton", sprites.Find("Sprites/UI/Button"), "Play Sound", centre,
                                           {0, 150}, {300, 86});
  Text* volumeLabel = UiFactory::CreateText(p, "VolumeLabel", "Volume", 30, centre, {-210, 55}, {140, 44});
  volumeLabel->mAlignment = TextAlign::Left;
  Slider* slider = UiFactory::CreateSlider(p, "VolumeSlider", centre, {60, 55}, {380, 52});
  Text* musicLabel = UiFactory::CreateText(p, "MusicLabel", "Music", 30, centre, {-210, -15}, {140, 44});
  musicLabel->mAlignment = TextAlign::Left;
  Toggle* toggle = UiFactory::CreateToggle(p, "MusicToggle", centre, {-70, -15});
  Text* status = UiFactory::CreateText(p, "Status", "", 22, centre, {0, -190}, {580, 34});
  status->mColor = Color::FromBytes(0xE0, 0xD8, 0xF0);
  
  const auto& icons = IconPainter::Names();
  const float tile = 104, gap = 12;
  // The content is one gap plus a tile and a gap for each icon: ten icons would need 10 * 116 + 12
  // = 1172, wider than the 560 in view.
  ScrollRect* scroll = UiFactory::CreateScrollView(p, "IconScroll", centre, {0, -110}, {560, 120},
                                                   {static_cast<float>(icons.size()) * (tile + gap) + gap, 120}, false);
  Object* content = scroll->mContent->GetObject();
  for (size_t i = 0; i < icons.size(); ++i) {
    // Centre of the tile from the content's left edge: 64 for the first, 180 for the second.
    const float x = gap + static_cast<float>(i) * (tile + gap) + tile / 2;
    Image* item = UiFactory::CreateImage(content, "Item_" + icons[i], sprites.Find("Sprites/UI/Button" + std::string(i % 2 ? "" : "Blue")),
                                         {0, 0.5f}, {x, 0}, {tile, tile}, true);
    item->mRaycastTarget = true;
    Image* icon = UiFactory::CreateImage(item->GetObject(), "Icon", sprites.Find("Sprites/Icons/" + icons[i]), centre,
                                         {0, 3}, {64, 64});
    // The icon lies over its tile; leaving it out of raycasts lets the pointer reach the tile
    // beneath.
    icon->mRaycastTarget = false;
  }

  auto& clips = AudioClipLibrary::Shared();
  auto* click = button->GetObject()->AddComponent<AudioSource>();
  click->mClip = clips.Find("Sounds/ButtonClick");
  Object* musicObject = Object::Create("BgMusic");
  auto* music = musicObject->AddComponent<AudioSource>();
  music->mClip = clips.Find("Music/Menu");
  music->mLoop = true;
  music->mPriority = 255;
  music->mVolume = 0.5f;
  music->mPlayOnAwake = true;

  // Must agree with the music's starting volume above: the controller passes on the slider's value
  // only when it changes. The toggle likewise starts on because the music starts unmuted.
  slider->SetValue(0.5f);
  toggle->SetIsOn(true);
  // These have to be set before the controller's OnCreated runs, since it skips a widget whose
  // pointer is null.
  controller->m_SoundButton = button;
  controller->m_VolumeSlider = slider;
  controller->m_MusicToggle = toggle;
  controller->m_ScrollView = scroll;
  controller->m_StatusText = status;
  controller->m_ClickSound = click;
  controller->m_Music = music;
}

}  // namespace

void SandboxScene::Build() {
  Object* cameraObject = Object::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>();
  BuildBoard();
  UiFactory::CreateEventSystem();
  // The component is made before the interface because BuildInterface writes the widgets into it.
  Object* controller = Object::Create("Sandbox");
  BuildInterface(controller->AddComponent<SandboxController>());
}
