/*
 * Builds the interface of the play scene in code: the counters and stars, the play buttons, the
 * pause, help, result and gift panels, and the pointer on the board. Each builder creates its
 * objects, binds its buttons to methods of the states or panels, and stores the objects in the
 * fields through which their owners later fill, show or hide them. Build runs them in order, after
 * the art they look up has been painted. The bound actions hold plain pointers to the states and
 * panels, so these must live as long as the buttons.
 */
#include "game/playscreen/GamePlayUI.h"

#include <string>

#include "data/tables/StringMgr.h"
#include "data/tables/TipText.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/playscreen/GS_Game.h"
#include "game/playscreen/GS_Ready.h"
#include "game/playscreen/GS_Result.h"
#include "game/playscreen/GameKeys.h"
#include "game/playscreen/HelpPanel.h"
#include "game/boardview/MoveGuide.h"
#include "game/playscreen/PauseUI.h"
#include "game/playscreen/PlayArt.h"
#include "game/playscreen/ShakePhoneEvent.h"
#include "rewards/ads/AdNetworks.h"
#include "rewards/gifts/OpenGiftPanel.h"
#include "rewards/common/RewardArt.h"
#include "rewards/RewardServices.h"
#include "rewards/ads/TipItemIcon.h"
#include "services/scene/controls/ClickAction.h"

using namespace Engine;

namespace {

// Anchors are fractions of the parent, with y growing upwards. Offsets from kTop are therefore
// negative and offsets from kBottom positive.
const Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
const Color kCream = Color::FromBytes(0xFF, 0xE9, 0xB0);
const Color kSoft = Color::FromBytes(0xD8, 0xCC, 0xE8);
const Color kInk = Color::FromBytes(0x3A, 0x30, 0x48);
const Color kPlum = Color::FromBytes(0x4A, 0x2E, 0x6B);
// A dark amber: the gold of the stars reads at 1.4 : 1 on the cream panels,
// this at 5.3 : 1.
const Color kAmber = Color::FromBytes(0x8A, 0x4F, 0x00);

// Takes the full path of a sprite, unlike PlayArt::Find and RewardArt::Find, which are given short
// names here.
std::shared_ptr<Sprite> Art(const std::string& path) { return SpriteLibrary::Shared().Find(path); }

Text* Label(Object* parent, const std::string& name, const std::string& text, float size, Vector2 anchor,
            Vector2 position, Vector2 box, Color color) {
  Text* label = UiFactory::CreateText(parent, name, text, size, anchor, position, box);
  label->mColor = color;
  return label;
}

Image* Picture(Object* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 anchor,
               Vector2 position, Vector2 size, bool clicks = false) {
  Image* image = UiFactory::CreateImage(parent, name, std::move(sprite), anchor, position, size);
  // Pictures take no presses unless asked to, so an icon laid over a button does not catch the
  // press meant for the button.
  image->mRaycastTarget = clicks;
  return image;
}

// A full-screen shade that also keeps presses from the board behind it.
Image* Shade(Object* parent, const std::string& name, float alpha) {
  Image* shade = UiFactory::CreateImage(parent, name, Art("Sprites/UI/White"), kCentre, {}, {640, 960});
  shade->GetRectTransform()->Stretch(-40);
  // The white sprite is tinted, so colour and darkness come from here alone. An alpha of 0 makes a
  // shade that starts out clear, as behind the result panel.
  shade->mColor = {0.06f, 0.03f, 0.1f, alpha};
  return shade;
}

// A round button with an icon and a caption under it.
Button* RoundButton(Object* parent, const std::string& name, const std::string& icon, const std::string& caption,
                    Vector2 anchor, Vector2 position, float size, bool green = false) {
  Button* button = UiFactory::CreateButton(parent, name, PlayArt::Find(green ? "RoundButtonGreen" : "RoundButton"), "",
                                           anchor, position, {size, size});
  // Everything scales with the size. For 104 the icon is about 64 wide, and the caption sits 70
  // below the centre, which is 18 below the button's edge, in a box 164 wide.
  Picture(button->GetObject(), "Icon", Art(icon), kCentre, {0, 2}, {size * 0.62f, size * 0.62f});
  if (!caption.empty()) {
    Label(button->GetObject(), "Caption", caption, 22, kCentre, {0, -size * 0.5f - 18}, {size + 60, 30}, kSoft);
  }
  return button;
}

Button* WideButton(Object* parent, const std::string& name, const std::string& sprite, const std::string& text,
                   Vector2 position, Vector2 size) {
  Button* button = UiFactory::CreateButton(parent, name, Art(sprite), text, kCentre, position, size);
  // The label is looked for rather than assumed, because some callers pass an empty text and then
  // add a label of their own.
  if (auto* label = button->GetObject()->FindChild("Label")) label->GetComponent<Text>()->mFontSize = 30;
  return button;
}

// A bar that only shows time running out: it takes no presses and has no
// knob, which would invite a drag.
Slider* TimerBar(Object* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  Slider* bar = UiFactory::CreateSlider(parent, name, anchor, position, size);
  bar->mInteractable = false;
  if (Object* knob = bar->GetObject()->FindChild("Handle")) knob->Hide();
  return bar;
}

// Three stars with their empty places; answers the stars, the middle place
// and the crown.
struct StarRow {
  // From left to right, so index 1 is the raised middle star.
  std::vector<Object*> stars;
  Object* middleBackground = nullptr;
  Object* crown = nullptr;
};

// With a size of 56 and a gap of 64, the stars stand at -64, 0 and 64 from the centre, and the
// middle one is raised by 6.72.
StarRow MakeStars(Object* parent, Vector2 anchor, Vector2 centre, float size, float gap) {
  StarRow row;
  // All the empty places are created before the first star, so that every star comes after every
  // empty place among the parent's children. A single loop would mix them.
  for (int i = 0; i < 3; ++i) {
    const float dx = (static_cast<float>(i) - 1) * gap;
    const float dy = i == 1 ? size * 0.12f : 0;
    Image* empty = Picture(parent, "StarBg" + std::to_string(i), Art("Sprites/UI/StarEmpty"), anchor,
                           {centre.x + dx, centre.y + dy}, {size, size});
    if (i == 1) row.middleBackground = empty->GetObject();
  }
  for (int i = 0; i < 3; ++i) {
    const float dx = (static_cast<float>(i) - 1) * gap;
    const float dy = i == 1 ? size * 0.12f : 0;
    row.stars.push_back(Picture(parent, "Star" + std::to_string(i), Art("Sprites/UI/Star"), anchor,
                                {centre.x + dx, centre.y + dy}, {size, size})
                            ->GetObject());
  }
  // The crown has the same centre as the middle star and is a little wider. The middle place is
  // handed out on its own because it shares that spot.
  row.crown = Picture(parent, "Crown", Art("Sprites/UI/Crown"), anchor, {centre.x, centre.y + size * 0.12f},
                      {size * 1.1f, size * 0.9f})
                  ->GetObject();
  return row;
}

// The ready state and the game state get the same stars, crown and moves text, not copies. What
// one state writes there is still shown when the other takes over.
void BuildHud(Object* ui, GS_Ready* ready, GS_Game* game) {
  Text* level = Label(ui, "LevelText", "", 40, kTop, {0, -50}, {360, 52}, Color::White());
  ready->m_LevelText = level;
  StarRow stars = MakeStars(ui, kTop, {0, -112}, 56, 64);
  ready->m_Stars = stars.stars;
  ready->m_MiddleStarBg = stars.middleBackground;
  ready->m_Crown = stars.crown;
  game->m_Stars = stars.stars;
  game->m_MiddleStarBg = stars.middleBackground;
  game->m_Crown = stars.crown;
  Label(ui, "MovesLabel", StringMgr::Get("步数标签"), 22, kTop, {0, -166}, {300, 28}, kSoft);
  Text* moves = Label(ui, "MovesText", "", 38, kTop, {0, -198}, {300, 44}, kCream);
  ready->m_CurMovesText = moves;
  game->m_CurMovesText = moves;

  // The goal text lies in the band where the undo, restart and hint buttons stand during play, so
  // it has a parent of its own that can be hidden apart from the counters.
  Object* readyUI = UiFactory::CreateRect(ui, "ReadyUI", kBottom, {0, 128}, {600, 60})->GetObject();
  Label(readyUI, "Goal", StringMgr::Get("准备提示"), 30, kCentre, {0, 0}, {600, 50}, kSoft);
  readyUI->Hide();
  ready->m_ReadyUI = readyUI;
}

void BuildPlayButtons(Object* ui, GS_Game* game, MoveGuide* guide) {
  // One parent for all the play buttons, so that the game state can show or hide them together.
  Object* gameUI = UiFactory::CreateRect(ui, "GameUI", kCentre, {}, {640, 960})->GetObject();
  gameUI->GetComponent<RectTransform>()->Stretch();
  // Small enough that the floating gift, which comes closest below the
  // camera on the widest screens, stays clear of it.
  Button* pause = RoundButton(gameUI, "PauseBtn", "Sprites/Play/Pause", "", {0, 1}, {60, -60}, 80);
  ClickAction::Bind(pause, [game] { game->OnPauseBtn(); });
  Button* shot = RoundButton(gameUI, "ScreenShotBtn", "Sprites/Play/Camera", "", {1, 1}, {-60, -60}, 80);
  ClickAction::Bind(shot, [game] { game->OnTakeScreenShot(); });

  Button* undo =
      RoundButton(gameUI, "UndoBtn", "Sprites/Icons/Undo", StringMgr::Get("撤销按钮"), kBottom, {-180, 128}, 104);
  ClickAction::Bind(undo, [game] { game->OnUndoBtn(); });
  Button* restart =
      RoundButton(gameUI, "RestartBtn", "Sprites/Icons/Restart", StringMgr::Get("重来按钮"), kBottom, {0, 128}, 104);
  ClickAction::Bind(restart, [game] { game->OnRestartBtn(); });

  // The hint button with its counter, plus sign and glow.
  Object* hintHolder = UiFactory::CreateRect(gameUI, "Hint", kBottom, {180, 128}, {104, 104})->GetObject();
  Image* glow = Picture(hintHolder, "Glow", PlayArt::Find("Glow"), kCentre, {}, {190, 190});
  Button* hint =
      RoundButton(hintHolder, "TipBtn", "Sprites/Icons/Hint", StringMgr::Get("提示按钮"), kCentre, {}, 104, true);
  ClickAction::Bind(hint, [game] { game->OnUseTipBtn(); });
  Image* badge = Picture(hintHolder, "CountBg", PlayArt::Find("Badge"), kCentre, {38, 38}, {46, 46});
  Text* count = Label(badge->GetObject(), "Count", "0", 26, kCentre, {0, 1}, {46, 40}, Color::White());
  // Without wrapping, a longer count stays on one line instead of breaking inside the 46-wide
  // badge.
  count->mWrap = false;
  // Same place and size as the counter badge, so the two are alternatives. TipItemIcon is given
  // both.
  Image* plus = Picture(hintHolder, "AddSign", PlayArt::Find("Plus"), kCentre, {38, 38}, {46, 46});
  // Shown while a hint is searched from the player's board.
  Text* calculating = Label(hintHolder, "HintCalculating", "...", 44, kCentre, {0, -6}, {104, 56}, Color::White());
  calculating->GetObject()->Hide();
  game->m_HintCalculating = calculating->GetObject();
  // The holder stays hidden while TipItemIcon is added and its fields are filled, and is shown
  // again only when they are complete. Nothing that runs on showing it can then meet an empty
  // field. Set any new field of the icon before Show.
  hintHolder->Hide();
  auto* icon = hintHolder->AddComponent<TipItemIcon>();
  icon->m_ItemCountBg = badge->GetObject();
  icon->m_AddSign = plus->GetObject();
  icon->m_ItemCount = count;
  icon->m_ItemButton = hint;
  icon->m_Glow = glow->GetObject();
  icon->m_MoveGuide = guide ? guide->GetObject() : nullptr;
  hintHolder->Show();

  gameUI->Hide();
  game->m_GameUI = gameUI;
}

// Builds the pause panel on a canvas of its own, above the play. The PauseUI component sits on the
// shade, while the panel itself is given to it separately. The component is returned because
// GameKeys needs it too.
PauseUI* BuildPause(GS_Game* game) {
  Canvas* canvas = UiFactory::CreateCanvas("PauseCanvas", GamePlayUI::kPauseOrder);
  Object* root = Shade(canvas->GetObject(), "PauseUI", 0.55f)->GetObject();
  root->Hide();
  // A position names the panel's centre, so half the height is taken off the common top line: 300
  // for this panel of 600, 210 for the result panel of 420. All panels thus begin at the same
  // height. Change the height and the offset together.
  Image* panel =
      UiFactory::CreateImage(root, "PausePanel", Art("Sprites/UI/Panel"), kCentre, {0, GamePlayUI::kPanelTop - 300}, {500, 600}, true);
  Object* p = panel->GetObject();
  Label(p, "Title", StringMgr::Get("暂停标题"), 46, kTop, {0, -66}, {440, 64}, kPlum);
  auto* pause = root->AddComponent<PauseUI>();
  pause->m_PausePanel = p;
  ClickAction::Bind(
      WideButton(p, "ContinueBtn", "Sprites/UI/ButtonBlue", StringMgr::Get("继续按钮"), {0, 110}, {340, 84}),
      [pause] { pause->OnContinueBtn(); });
  ClickAction::Bind(WideButton(p, "ReplayBtn", "Sprites/UI/Button", StringMgr::Get("重玩按钮"), {0, 12}, {340, 84}),
                    [pause] { pause->OnReplayBtn(); });
  ClickAction::Bind(WideButton(p, "MenuBtn", "Sprites/UI/Button", StringMgr::Get("菜单按钮"), {0, -86}, {340, 84}),
                    [pause] { pause->OnReturnMenuBtn(); });
  // The button is made without text and gets its own label, moved right to make room for the video
  // icon. On the 400-wide button the icon covers 16 to 72 and the label's box 68 to 388, measured
  // from the left.
  Button* watch = WideButton(p, "WatchAdBtn", "Sprites/UI/Button", "", {0, -194}, {400, 84});
  Picture(watch->GetObject(), "Video", RewardArt::Find("Video"), {0, 0.5f}, {44, 0}, {56, 56});
  pause->m_WatchAdLabel =
      Label(watch->GetObject(), "Label", StringMgr::Get("暂停看视频"), 24, kCentre, {28, 2}, {320, 60}, Color::White());
  ClickAction::Bind(watch, [pause] { pause->OnWatchAdBtn(); });
  pause->m_WatchAdBtn = watch;
  // The board's puzzle code, to share it.
  pause->m_CodeText = Label(p, "CodeText", "", 22, kCentre, {-50, -258}, {300, 36}, kPlum);
  Button* copy = WideButton(p, "CopyCodeBtn", "Sprites/UI/ButtonBlue", StringMgr::Get("复制按钮"), {160, -258}, {100, 44});
  ClickAction::Bind(copy, [pause] { pause->OnCopyCodeBtn(); });
  // Build copies this field to the ready state, so it has to be set before that.
  game->m_PauseUI = root;
  return pause;
}

HelpPanel* BuildHelp(GS_Ready* ready) {
  // One order above the pause canvas, so help covers the pause panel if both are open.
  Canvas* canvas = UiFactory::CreateCanvas("HelpCanvas", GamePlayUI::kPauseOrder + 1);
  Object* root = Shade(canvas->GetObject(), "HelpUI", 0.55f)->GetObject();
  root->Hide();
  Image* panel = UiFactory::CreateImage(root, "HelpPanel", Art("Sprites/UI/Panel"), kCentre, {0, GamePlayUI::kPanelTop - 300},
                                        {540, 600}, true);
  Object* p = panel->GetObject();
  Label(p, "Title", StringMgr::Get("帮助标题"), 44, kTop, {0, -64}, {460, 60}, kPlum);
  // Two help pages fill the same area of the panel. Neither is hidden here, so the ready state,
  // which receives both, has to choose which one is seen.
  Object* basics = UiFactory::CreateRect(p, "Basics", kCentre, {}, {540, 600})->GetObject();
  Picture(basics, "Block", Art("Sprites/Blocks/Red_0"), kCentre, {-60, 110}, {200, 100});
  Picture(basics, "Arrow", PlayArt::Find("Pointer"), kCentre, {130, 110}, {110, 92});
  Label(basics, "Text", StringMgr::Get("初次帮助内容"), 26, kCentre, {0, -50}, {460, 190}, kInk);
  Object* squares = UiFactory::CreateRect(p, "Squares", kCentre, {}, {540, 600})->GetObject();
  Picture(squares, "Block", Art("Sprites/Blocks/SQ_2"), kCentre, {-60, 100}, {150, 150});
  Picture(squares, "Arrow", PlayArt::Find("Pointer"), kCentre, {110, 100}, {110, 92});
  Label(squares, "Text", StringMgr::Get("方形方块帮助"), 26, kCentre, {0, -50}, {460, 190}, kInk);
  ready->m_HelpBasics = basics;
  ready->m_HelpSquares = squares;
  // HelpPanel sits on the panel, but the ready state is given the shade around it, since showing
  // the shade brings up the whole help.
  auto* help = p->AddComponent<HelpPanel>();
  ClickAction::Bind(
      WideButton(p, "CloseBtn", "Sprites/UI/ButtonBlue", StringMgr::Get("关闭按钮"), {0, -210}, {280, 80}),
      [help] { help->OnCloseBtn(); });
  ready->m_HelpUI = root;
  return help;
}

// The pointer belongs to the board's world and not to a canvas. It is drawn by a SpriteRenderer
// and ordered by its depth and sorting order instead of a canvas order.
Object* BuildPointer(GS_Ready* ready) {
  Object* pointer = Object::Create("RedBlockMoveTip");
  pointer->SetLocalPosition({0, 0, -0.6f});
  auto* renderer = pointer->AddComponent<SpriteRenderer>();
  renderer->mSprite = PlayArt::Find("Pointer");
  renderer->mSortingOrder = 8;
  renderer->mColor = {1, 1, 1, 0.9f};
  pointer->Hide();
  ready->m_RedblockMoveTip = pointer;
  return pointer;
}

// A row of the result panel: a caption on the left, a number on the right.
Object* NumberRow(Object* panel, const std::string& name, const std::string& caption, float y, Text** number) {
  Object* row = UiFactory::CreateRect(panel, name, kCentre, {0, y}, {420, 40})->GetObject();
  Text* left = Label(row, "Caption", caption, 28, {0, 0.5f}, {110, 0}, {220, 40}, kInk);
  left->mAlignment = TextAlign::Left;
  *number = Label(row, "Number", "", 32, {1, 0.5f}, {-60, 0}, {120, 40}, kPlum);
  (*number)->mAlignment = TextAlign::Right;
  return row;
}

void BuildGiftPanel(Object* root, GS_Result* result) {
  // The gift panel is a child of the result screen, so it disappears with it. It also has its own
  // hidden state and its own shade, which keeps presses from the result buttons while it is open.
  Object* gift = Shade(root, "OpenGiftPanel", 0.6f)->GetObject();
  gift->Hide();
  Image* card = UiFactory::CreateImage(gift, "Card", Art("Sprites/UI/Panel"), kCentre, {0, GamePlayUI::kPanelTop - 300}, {500, 600}, true);
  Object* c = card->GetObject();
  Label(c, "Title", StringMgr::Get("礼物标题"), 40, kTop, {0, -60}, {440, 56}, kPlum);
  Picture(c, "Rays", RewardArt::Find("Rays"), kCentre, {0, 90}, {320, 320});
  Picture(c, "Box", RewardArt::Find("GiftBoxOpen"), kCentre, {0, 90}, {210, 224});
  Picture(c, "HintBack", PlayArt::Find("RoundButtonGreen"), kCentre, {-40, -60}, {78, 78});
  Picture(c, "HintIcon", Art("Sprites/Icons/Hint"), kCentre, {-40, -58}, {50, 50});
  // Only a starting text. OpenGiftPanel holds this label and can write the real number.
  Text* count = Label(c, "ItemCount", "*1", 46, kCentre, {40, -60}, {120, 60}, kPlum);
  Button* watch = WideButton(c, "WatchAdBtn", "Sprites/UI/ButtonBlue", "", {0, -150}, {400, 80});
  Picture(watch->GetObject(), "Video", RewardArt::Find("Video"), {0, 0.5f}, {44, 0}, {54, 54});
  Label(watch->GetObject(), "Label", StringMgr::Get("礼物翻倍"), 24, kCentre, {26, 2}, {320, 60}, Color::White());
  Slider* time = TimerBar(c, "TimeCountDown", kCentre, {0, -222}, {380, 34});
  Button* close =
      UiFactory::CreateButton(c, "CloseBtn", PlayArt::Find("RoundButton"), "", {1, 1}, {-40, -40}, {64, 64});
  Picture(close->GetObject(), "Icon", Art("Sprites/Icons/Close"), kCentre, {}, {38, 38});
  // The component is added while the gift panel is hidden, and its fields are set before anything
  // can show it.
  auto* panel = gift->AddComponent<OpenGiftPanel>();
  panel->m_ItemCount = count;
  panel->m_WatchAdBtn = watch;
  panel->m_TimeCountDown = time;
  ClickAction::Bind(watch, [panel] { panel->OnPlayAdBtn(); });
  ClickAction::Bind(close, [panel] { panel->OnCloseBtn(); });
  result->m_Win_OpenGiftPanel = gift;
}

void BuildResult(GS_Result* result) {
  Canvas* canvas = UiFactory::CreateCanvas("ResultCanvas", GamePlayUI::kResultOrder);
  Object* root = UiFactory::CreateRect(canvas->GetObject(), "ResultUI_Win", kCentre, {}, {640, 960})->GetObject();
  root->GetComponent<RectTransform>()->Stretch();
  result->m_ResultUI_Win = root;
  // Starts fully clear. The result state keeps the image, so it can darken the background by
  // raising the alpha.
  result->m_Win_BlackBg = Shade(root, "BlackBg", 0);

  Image* panelImage =
      UiFactory::CreateImage(root, "WinPanel", Art("Sprites/UI/Panel"), kCentre, {0, GamePlayUI::kPanelTop - 210}, {540, 420}, true);
  Object* panel = panelImage->GetObject();
  result->m_Win_Panel = panel;
  // Both titles stand in the same place and neither is hidden here, so the result state must show
  // just one of them.
  Text* perfect = Label(panel, "TitlePerfect", StringMgr::Get("完美标题"), 48, kTop, {0, -48}, {480, 60}, kAmber);
  result->m_Win_Title_Perfect = perfect->GetObject();
  result->m_Win_Title_Passed =
      Label(panel, "TitlePassed", StringMgr::Get("过关标题"), 44, kTop, {0, -48}, {480, 60}, kPlum)->GetObject();
  StarRow stars = MakeStars(panel, kCentre, {0, 70}, 96, 112);
  result->m_Win_Stars = stars.stars;
  result->m_Win_Crown = stars.crown;
  result->m_Win_MiddleStarBg = stars.middleBackground;
  // The rows are 42 apart and 40 high, which leaves 2 between them. A further row at -138 would
  // come close to the countdown bar at the bottom of the panel.
  result->m_Win_Moves = NumberRow(panel, "Moves", StringMgr::Get("步数标签"), -12, &result->m_Win_MovesText);
  result->m_Win_Best = NumberRow(panel, "Best", StringMgr::Get("最佳标签"), -54, &result->m_Win_BestText);
  result->m_Win_Perfect = NumberRow(panel, "Perfect", StringMgr::Get("最少标签"), -96, &result->m_Win_PerfectText);
  Slider* progress = TimerBar(panel, "AutoNextLevelProgress", kBottom, {0, 30}, {400, 28});
  result->m_Win_AutoNextLevelProgress = progress;
  // The caption is a child of the bar, so hiding the bar hides both. The 3 only fills the text
  // until the result state writes its own.
  result->m_Win_AutoNextLevelText = Label(progress->GetObject(), "Caption", TipText::Get(GS_Result::kAutoNextRef, 3),
                                          24, kCentre, {0, 30}, {400, 30}, kInk);

  // Under the panel, clear of the offer below them at the widest shape.
  constexpr float kButtonsY = GamePlayUI::kPanelTop - 420 - 10 - 48;
  Button* menu =
      RoundButton(root, "MenuBtn", "Sprites/Icons/Menu", StringMgr::Get("菜单按钮"), kCentre, {-170, kButtonsY}, 96);
  Button* replay =
      RoundButton(root, "ReplayBtn", "Sprites/Icons/Restart", StringMgr::Get("重玩按钮"), kCentre, {0, kButtonsY}, 96);
  Button* next =
      RoundButton(root, "NextBtn", "Sprites/Icons/Next", StringMgr::Get("下一关按钮"), kCentre, {170, kButtonsY}, 96, true);
  ClickAction::Bind(menu, [result] { result->OnMainMenuBtn(); });
  ClickAction::Bind(replay, [result] { result->OnRestartBtn(); });
  ClickAction::Bind(next, [result] { result->OnNextBtn(); });
  // Listed from right to left, with the next button first, which is the reverse of their order on
  // the screen.
  result->m_Win_BottomButtons = {next->GetObject(), replay->GetObject(), menu->GetObject()};

  // This offer and the video offer below have the same place and size, so only one can be shown at
  // a time without covering the other. Neither is hidden here except through the root.
  Button* shake =
      UiFactory::CreateButton(root, "ShakeGiftPanel", Art("Sprites/UI/PanelDark"), "", kBottom, {0, 120}, {520, 90});
  Picture(shake->GetObject(), "Phone", PlayArt::Find("Phone"), {0, 0.5f}, {70, 0}, {84, 84});
  Label(shake->GetObject(), "Text", StringMgr::Get("摇一摇礼物"), 32, kCentre, {10, 0}, {320, 80}, kCream);
  Picture(shake->GetObject(), "Gift", RewardArt::Find("GiftBox"), {1, 0.5f}, {-56, 4}, {76, 80});
  // The offer answers to a shake through this component and to a press through the action bound
  // below, so it also works where the device cannot be shaken.
  shake->GetObject()->AddComponent<ShakePhoneEvent>();
  ClickAction::Bind(shake, [result] { result->OnClickShakePhonePanel(); });
  result->m_Win_ShakeGiftPanel = shake->GetObject();

  Button* watch =
      UiFactory::CreateButton(root, "WatchAdPanel", Art("Sprites/UI/PanelDark"), "", kBottom, {0, 120}, {520, 90});
  Picture(watch->GetObject(), "Video", RewardArt::Find("Video"), {0, 0.5f}, {70, 0}, {80, 80});
  Label(watch->GetObject(), "Text", StringMgr::Get("看视频得道具"), 30, kCentre, {40, 0}, {400, 80}, kCream);
  ClickAction::Bind(watch, [result] { result->OnClickWatchVideoGetBonusBtn(); });
  result->m_Win_WatchAdPanel = watch->GetObject();

  // Built last, so the gift panel comes after the result's other children, which it has to cover.
  BuildGiftPanel(root, result);
  // Hides everything built above at once. The parts keep their own shown state, which counts again
  // when the result state shows the root.
  root->Hide();
}

}  // namespace

void GamePlayUI::Build(GS_Ready* ready, GS_Game* game, GS_Result* result, MoveGuide* guide, KeyboardPlay* keyboard) {
  // Both sets of art are painted first, because the builders look sprites up by name as they go.
  PlayArt::PaintAll(SpriteLibrary::Shared());
  RewardArt::PaintAll(SpriteLibrary::Shared());
  RewardServices::EnsureInstalled();
  AdNetworks::AddBanners();

  Canvas* canvas = UiFactory::CreateCanvas("GameCanvas", kHudOrder);
  Object* ui = canvas->GetObject();
  BuildHud(ui, ready, game);
  BuildPlayButtons(ui, game, guide);
  PauseUI* pause = BuildPause(game);
  // BuildPause stores the panel only in the game state, so this copy has to come after it. Both
  // states then open the same panel.
  ready->m_PauseUI = game->m_PauseUI;
  HelpPanel* help = BuildHelp(ready);
  BuildPointer(ready);
  BuildResult(result);

  // The keys get an object of their own, outside the canvases, so hiding a panel does not switch
  // them off. This step comes last because it needs the pause and help components returned by
  // their builders.
  auto* keys = Object::Create("GameKeys")->AddComponent<GameKeys>();
  keys->m_Game = game;
  keys->m_Result = result;
  keys->m_Pause = pause;
  keys->m_Help = help;
  keys->m_KeyboardPlay = keyboard;
}
