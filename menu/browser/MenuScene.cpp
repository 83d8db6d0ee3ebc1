/*
 * Builds the whole menu scene in code: camera, canvases, title screen, level browser and the
 * dialogs over them. Build first paints the pictures and registers the templates, then makes the
 * state machine with its two states, and then calls one builder per screen part. Each builder
 * creates the elements, stores pointers to them in the state or component that runs them, and
 * connects the buttons to its handlers. At the end both screens and both states are hidden,
 * leaving it to the machine to bring up the first one.
 */
#include "menu/browser/MenuScene.h"

#include <string>

#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/playscreen/HelpPanel.h"
#include "game/playscreen/PlayArt.h"
#include "menu/title/AutoReturnStartScene.h"
#include "menu/browser/HideOnFirstRun.h"
#include "menu/browser/MS_Level.h"
#include "menu/browser/MS_Start.h"
#include "menu/title/DailyPuzzlePanel.h"
#include "menu/title/MenuArt.h"
#include "menu/browser/MenuMgr.h"
#include "menu/browser/MenuPrefabs.h"
#include "menu/browser/MenuUpPanel.h"
#include "menu/browser/PackBoxMgr.h"
#include "menu/browser/PingPongAnim.h"
#include "menu/browser/PlayButton.h"
#include "menu/browser/UnlockPanel.h"
#include "rewards/common/RewardArt.h"
#include "rewards/shop/ShopPrefab.h"
#include "services/analytics/RateMgr.h"
#include "services/analytics/RatePanel.h"
#include "services/sound/PlayButtonClickSound.h"
#include "services/sound/SoundBtn.h"
#include "services/tips/GameTipMgr.h"
#include "services/tips/TipLane.h"

using namespace Engine;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
// The same colour as MenuPrefabs::kInkRgb, written out again; change both together to keep the
// browser's texts alike.
const Color kInk = Color::FromBytes(0x5A, 0x3E, 0x2B);
const Color kCream = Color::FromBytes(0xFF, 0xF4, 0xE0);

std::shared_ptr<Sprite> Art(const std::string& name) { return SpriteLibrary::Shared().Find(name); }

// Fills the parent except for a margin at the bottom and the top, both given as positive numbers.
// The top one is negated because the upper offset is measured upwards from the parent's top edge:
// 190 there becomes -190.
RectTransform* Stretched(Object* parent, const std::string& name, float bottom = 0, float top = 0) {
  RectTransform* rect = UiFactory::CreateRect(parent, name, kCentre, {}, {});
  rect->mAnchorMin = {0, 0};
  rect->mAnchorMax = {1, 1};
  rect->SetOffsetMin({0, bottom});
  rect->SetOffsetMax({0, -top});
  return rect;
}

// A round button with a white glyph, clicking with the game's sound.
Button* IconButton(Object* parent, const std::string& name, const char* sprite, const char* icon, Vector2 anchor,
                   Vector2 position, float size = 92) {
  Button* button = UiFactory::CreateButton(parent, name, Art(sprite), "", anchor, position, {size, size});
  // A name with a slash is taken as a full sprite name, such as "Menu/HelpIcon"; a bare one such
  // as "Back" becomes "Sprites/Icons/Back".
  const std::string glyph(icon);
  // The glyph scales with the button, 58 wide on a button of 100, and ignores presses so that they
  // reach the button under it.
  UiFactory::CreateImage(button->GetObject(), "Icon", Art(glyph.find('/') != std::string::npos ? glyph : "Sprites/Icons/" + glyph), kCentre, {0, 3},
                         {size * 0.58f, size * 0.58f})
      ->mRaycastTarget = false;
  button->GetObject()->AddComponent<PlayButtonClickSound>()->m_SoundName = "ButtonClick";
  return button;
}

// The label is finished text, not a key, so callers look it up in StringMgr first.
Button* TextButton(Object* parent, const std::string& name, const char* sprite, const std::string& label,
                   Vector2 anchor, Vector2 position, Vector2 size) {
  Button* button = UiFactory::CreateButton(parent, name, Art(sprite), label, anchor, position, size);
  button->GetObject()->AddComponent<PlayButtonClickSound>()->m_SoundName = "ButtonClick";
  return button;
}

// Unlike the decoration, the dimmer keeps its raycast setting, so it can catch presses meant for
// the screen behind a dialog. It must be made before the dialog's panel to lie beneath it.
Image* Dimmer(Object* parent, float alpha) {
  Image* dim = UiFactory::CreateImage(parent, "Dim", Art("Sprites/UI/White"), kCentre, {}, {});
  dim->GetRectTransform()->Stretch();
  dim->mColor = Color{0.05f, 0.03f, 0.1f, alpha};
  return dim;
}

// Faint blocks resting across the background, as on a board seen from afar.
void Decorate(Object* parent) {
  // Positions are measured from the middle of the screen. The sizes use 90 for one cell, so a
  // block three cells long is 270 by 90.
  const struct {
    const char* sprite;
    Vector2 at, size;
  } pieces[] = {{"Sprites/Blocks/H_3", {-210, 380}, {270, 90}}, {"Sprites/Blocks/V_2", {250, 300}, {90, 180}},
                {"Sprites/Blocks/SQ_2", {-240, -380}, {180, 180}}, {"Sprites/Blocks/H_2", {200, -460}, {180, 90}},
                {"Sprites/Blocks/V_3", {-290, -40}, {90, 270}}, {"Sprites/Blocks/H_2", {250, 40}, {180, 90}}};
  for (const auto& piece : pieces) {
    Image* block = UiFactory::CreateImage(parent, "Deco", Art(piece.sprite), kCentre, piece.at, piece.size);
    block->mColor = Color{1, 1, 1, 0.13f};
    block->mRaycastTarget = false;
  }
}

// Where tips hang on a menu screen: `top` below the top edge, as wide as
// the space between the screen's corner buttons and the floating gift.
void TipLaneAt(Object* screen, float top) {
  constexpr float kWidth = 376, kHeight = GameTipMgr::kPanelHeight + 4;
  // The position names the lane's centre, so half its height is added to bring its upper edge to
  // `top`; with 0 that edge meets the top of the screen.
  UiFactory::CreateRect(screen, "TipLane", kTop, {0, -top - kHeight / 2}, {kWidth, kHeight})->GetObject()->AddComponent<TipLane>();
}

// The award button is made only if hasAward says its scene is registered, as the handler behind it
// loads that scene.
void BuildTitle(Object* canvas, MS_Start* state, bool hasAward) {
  RectTransform* ui = Stretched(canvas, "StartUI");
  Object* root = ui->GetObject();
  Decorate(root);
  Image* logo = UiFactory::CreateImage(root, "Logo", Art("Menu/Logo"), kCentre, {0, 200}, {440, 360});
  logo->mRaycastTarget = false;

  // The column from the play button down keeps clear of the bottom row even
  // in the shortest window (2:3), where that row comes up to 310 below the middle.
  Image* play = UiFactory::CreateImage(root, "PlayButton", Art("Sprites/UI/Button"), kCentre, {0, -110}, {300, 120}, true);
  Object* playObject = play->GetObject();
  UiFactory::CreateImage(playObject, "Icon", Art("Sprites/Icons/Play"), kCentre, {-78, 4}, {64, 64})->mRaycastTarget = false;
  Text* label = UiFactory::CreateText(playObject, "Label", StringMgr::Get("开始游戏"), 46, kCentre, {30, 4}, {190, 70});
  label->mColor = Color::White();
  // Both arrows hang under one element, so a single animation moves them together.
  RectTransform* arrows = UiFactory::CreateRect(playObject, "Arrows", kCentre, {}, {300, 120});
  UiFactory::CreateImage(arrows->GetObject(), "Left", Art("Sprites/Icons/Back"), kCentre, {-196, 0}, {56, 56})->mColor =
      Color{1, 0.95f, 0.8f, 0.8f};
  UiFactory::CreateImage(arrows->GetObject(), "Right", Art("Sprites/Icons/Next"), kCentre, {196, 0}, {56, 56})->mColor =
      Color{1, 0.95f, 0.8f, 0.8f};
  auto* swing = arrows->GetObject()->AddComponent<PingPongAnim>();
  swing->mAmplitude = {0, 6};
  swing->mPeriod = 1.4f;
  // No handler is connected here as for the other buttons; the PlayButton component sits on the
  // object itself.
  auto* button = playObject->AddComponent<PlayButton>();
  button->m_PingPongAnim = swing;

  // Today's puzzle, the same for every player.
  Button* daily = TextButton(root, "DailyPuzzleButton", "Sprites/UI/ButtonBlue", StringMgr::Get("每日谜题"), kCentre, {0, -250},
                             {260, 76});
  // The handler captures a bare pointer to the state. Keeping the subscription inside that same
  // state stops the connection from outliving it.
  state->mWiring.push_back(daily->onClick.Connect([state] { state->OnDailyPuzzleBtn(); }));

  Text* hint = UiFactory::CreateText(root, "Hint", StringMgr::Get("滑动提示"), 24, kCentre, {0, -190}, {560, 36});
  hint->mColor = Color::FromBytes(0xE6, 0xD8, 0xF4, 0xC8);

  // The row of small buttons, centred: help, the shop, music, effects.
  const float row = 120, spacing = 124;
  // Must equal the number of nextX calls below, or the row is no longer centred. The award button
  // stands in the corner and does not count.
  const int count = 4;
  int slot = 0;
  // Each call takes the next place from the left: (0 - 1.5) * 124 = -186, then -62, 62 and 186.
  // The order in which the buttons are made is therefore their order on screen.
  auto nextX = [&] { return (static_cast<float>(slot++) - static_cast<float>(count - 1) * 0.5f) * spacing; };
  Button* help = IconButton(root, "HelpButton", "Sprites/UI/ButtonBlue", "Menu/HelpIcon", kBottom, {nextX(), row}, 100);
  state->mWiring.push_back(help->onClick.Connect([state] { state->OnInfoBtn(); }));
  // Built by hand because IconButton looks for its glyph among the shared sprites, while the coin
  // comes from RewardArt. The click sound then has to be added here as well.
  Button* shop = UiFactory::CreateButton(root, "ShopButton", Art("Sprites/UI/Button"), "", kBottom, {nextX(), row},
                                         {100, 100});
  UiFactory::CreateImage(shop->GetObject(), "Icon", RewardArt::Find("Coin"), kCentre, {0, 3}, {64, 64})
      ->mRaycastTarget = false;
  shop->GetObject()->AddComponent<PlayButtonClickSound>()->m_SoundName = "ButtonClick";
  state->mWiring.push_back(shop->onClick.Connect([state] { state->OnShopBtn(); }));
  // The daily award in the corner; a new player has just been through it.
  if (hasAward) {
    Button* award = IconButton(root, "DailyAwardButton", "Sprites/UI/Button", "Gift", {0, 1}, {74, -74}, 96);
    award->GetObject()->AddComponent<HideOnFirstRun>();
    state->mWiring.push_back(award->onClick.Connect([state] { state->OnDailyAwardBtn(); }));
  }
  // Music comes first and so takes the third place, effects the fourth.
  for (bool music : {true, false}) {
    Button* sound = UiFactory::CreateButton(root, music ? "MusicButton" : "SoundButton", Art("Sprites/UI/PanelDark"), "",
                                            kBottom, {nextX(), row}, {100, 100});
    // The glyph starts without a picture; SoundBtn holds both the on and the off picture for it.
    Image* glyph = UiFactory::CreateImage(sound->GetObject(), "Glyph", nullptr, kCentre, {0, 3}, {96, 96});
    glyph->mRaycastTarget = false;
    auto* toggle = glyph->GetObject()->AddComponent<SoundBtn>();
    toggle->m_IsMusic = music;
    toggle->m_ImageSoundOn = Art(music ? "Sprites/Icons/Music" : "Sprites/Icons/Sound");
    toggle->m_ImageSoundOff = Art(music ? "Sprites/Icons/MusicOff" : "Sprites/Icons/SoundOff");
    // SoundBtn sits on the glyph, which ignores presses, so the button around it has to pass the
    // click on.
    state->mWiring.push_back(sound->onClick.Connect([toggle] { toggle->OnButtonClicked(); }));
  }
  // Tips hang from the top edge between the daily award button and the
  // mirror of it, over the logo.
  TipLaneAt(root, 0);
  state->m_StartUI = root;
}

// Returns the full-screen dialog, which is what gets shown or hidden, and gives the box in its
// middle through panelOut for the contents. panelOut must not be null.
Object* BuildPanelDialog(Object* canvas, const std::string& name, Vector2 size, Object** panelOut) {
  RectTransform* dialog = Stretched(canvas, name);
  Dimmer(dialog->GetObject(), 0.7f);
  Image* panel = UiFactory::CreateImage(dialog->GetObject(), "Panel", Art("Sprites/UI/Panel"), kCentre, {0, 20}, size, true);
  *panelOut = panel->GetObject();
  return dialog->GetObject();
}

void BuildHelp(Object* canvas, MS_Start* state) {
  Object* panel = nullptr;
  Object* help = BuildPanelDialog(canvas, "HelpUI", {540, 600}, &panel);
  Text* title = UiFactory::CreateText(panel, "Title", StringMgr::Get("帮助标题"), 44, kTop, {0, -64}, {460, 60});
  title->mColor = kInk;
  UiFactory::CreateImage(panel, "Block", Art("Sprites/Blocks/Red_0"), kCentre, {-60, 110}, {200, 100});
  UiFactory::CreateImage(panel, "Arrow", PlayArt::Find("Pointer"), kCentre, {130, 110}, {110, 92});
  Text* text = UiFactory::CreateText(panel, "Text", StringMgr::Get("帮助内容"), 26, kCentre, {0, -50}, {460, 190});
  text->mColor = kInk;
  // OnHelpUICloseBtn searches the help screen's children for this component, so it has to sit
  // somewhere under the dialog; without it neither the close button nor Escape would close the
  // help.
  panel->AddComponent<HelpPanel>();
  Button* close = TextButton(panel, "CloseButton", "Sprites/UI/ButtonBlue", StringMgr::Get("关闭按钮"), kCentre,
                             {0, -210}, {280, 80});
  state->mWiring.push_back(close->onClick.Connect([state] { state->OnHelpUICloseBtn(); }));
  state->m_HelpUI = help;
}

// Today's puzzle before it is played: what a player reads out or shares.
void BuildDailyPanel(Object* canvas, MS_Start* state) {
  Object* panel = nullptr;
  Object* dialog = BuildPanelDialog(canvas, "DailyPuzzlePanel", {560, 600}, &panel);
  // The component sits on the whole dialog and not on the box, unlike the help's.
  auto* daily = dialog->AddComponent<DailyPuzzlePanel>();
  // Adds one centred line of text, y above the panel's middle, in a box 20 higher than the
  // letters: size 44 gives 64. Lines made with empty text are stored in the daily panel, which has
  // the values to fill them.
  auto line = [&](const char* name, const std::string& text, float size, float y) {
    Text* label = UiFactory::CreateText(panel, name, text, size, kCentre, {0, y}, {500, size + 20});
    label->mColor = kInk;
    return label;
  };
  line("Title", StringMgr::Get("每日谜题"), 44, 222);
  daily->m_DateText = line("Date", "", 34, 160);
  daily->m_ParText = line("Par", "", 30, 106);
  daily->m_StreakText = line("Streak", "", 30, 62);
  daily->m_ResultText = line("Result", "", 30, 18);
  daily->m_CodeText = line("Code", "", 30, -40);
  Button* copy = TextButton(panel, "DailyCopyButton", "Sprites/UI/ButtonBlue", StringMgr::Get("复制按钮"), kCentre,
                            {0, -105}, {200, 64});
  Button* close = TextButton(panel, "DailyCloseButton", "Sprites/UI/ButtonBlue", StringMgr::Get("关闭按钮"), kBottom,
                             {-128, 60}, {230, 76});
  Button* play = TextButton(panel, "DailyPlayButton", "Sprites/UI/Button", StringMgr::Get("开始游戏"), kBottom,
                            {128, 60}, {230, 76});
  // These handlers belong to the daily panel, so it keeps their subscriptions itself and not the
  // title state.
  daily->mWiring.push_back(copy->onClick.Connect([daily] { daily->OnCopyBtn(); }));
  daily->mWiring.push_back(close->onClick.Connect([daily] { daily->OnCloseBtn(); }));
  daily->mWiring.push_back(play->onClick.Connect([daily] { daily->OnPlayBtn(); }));
  state->m_DailyPanel = daily;
}

// A question over the screen with two answers side by side.
struct Question {
  // The whole screen-filling dialog, the one to show and hide; panel is the box within it.
  Object* dialog = nullptr;
  Object* panel = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
};

// The question and both labels are passed as StringMgr keys and looked up here, unlike
// TextButton's label.
Question BuildQuestion(Object* canvas, const std::string& name, float height, const char* text, float textSize,
                       const char* leftName, const char* leftSprite, const char* leftLabel, const char* rightName,
                       const char* rightSprite, const char* rightLabel) {
  Question q;
  q.dialog = BuildPanelDialog(canvas, name, {560, height}, &q.panel);
  // The text's box grows with the panel; the answers keep to its foot.
  const float extra = height - 320;
  Text* question = UiFactory::CreateText(q.panel, "Question", StringMgr::Get(text), textSize, kTop,
                                         {0, -95 - extra / 2}, {460, 110 + extra});
  question->mColor = kInk;
  q.left = TextButton(q.panel, leftName, leftSprite, StringMgr::Get(leftLabel), kBottom, {-128, 70}, {230, 76});
  q.right = TextButton(q.panel, rightName, rightSprite, StringMgr::Get(rightLabel), kBottom, {128, 70}, {230, 76});
  return q;
}

void BuildQuitPrompt(Object* canvas, MS_Start* state) {
  // Leaving is the left answer and staying the right one; the connections below rely on that
  // order.
  Question q = BuildQuestion(canvas, "QuitPrompt", 320, "退出确认", 34, "QuitButton", "Sprites/UI/ButtonBlue", "退出",
                             "KeepPlayingButton", "Sprites/UI/Button", "继续玩");
  state->mWiring.push_back(q.left->onClick.Connect([state] { state->OnQuitBtn(); }));
  state->mWiring.push_back(q.right->onClick.Connect([state] { state->OnKeepPlayingBtn(); }));
  state->m_QuitPrompt = q.dialog;
}

void BuildRatePrompt(Object* canvas) {
  Question q = BuildQuestion(canvas, "RatePrompt", 360, "评价提示", 30, "RateButton", "Sprites/UI/Button", "评价按钮",
                             "NotNowButton", "Sprites/UI/ButtonBlue", "以后再说");
  q.panel->AddComponent<RatePanel>();
  // The manager gets an object of its own, so hiding the dialog does not hide the manager that has
  // to show it. It also keeps the subscriptions of both answers.
  auto* mgr = Object::Create("RateMgr")->AddComponent<RateMgr>();
  mgr->m_RateUI = q.dialog;
  mgr->mWiring.push_back(q.left->onClick.Connect([mgr] { mgr->OnYesBtn(); }));
  mgr->mWiring.push_back(q.right->onClick.Connect([mgr] { mgr->OnNoBtn(); }));
}

void BuildUpPanel(Object* levelUI, MS_Level* state) {
  // At 190 high around -95 the panel touches the top of the screen and ends exactly where the
  // category list begins.
  Image* bg = UiFactory::CreateImage(levelUI, "UpPanel", Art("Menu/GroupBg_1"), kTop, {0, -95}, {640, 190});
  auto* panel = bg->GetObject()->AddComponent<MenuUpPanel>();
  panel->m_PanelBg = bg;
  // The pictures are numbered from 1 but the vector from 0, so GroupBg_1 lands at index 0.
  for (int i = 1; i <= MenuArt::kGroupBackgrounds; ++i) panel->m_BgTextures.push_back(Art("Menu/GroupBg_" + std::to_string(i)));
  // The title has no picture yet, and its size of 10 by 10 is a placeholder.
  Image* title = UiFactory::CreateImage(bg->GetObject(), "GroupTitle", nullptr, kCentre, {0, 30}, {10, 10});
  title->mRaycastTarget = false;
  panel->m_GroupTitle = title;
  Button* back = IconButton(bg->GetObject(), "BackButton", "Sprites/UI/ButtonBlue", "Back", {0, 0.5f}, {56, 30}, 80);
  state->mWiring.push_back(back->onClick.Connect([state] { state->OnReturnButton(); }));

  // Holds two pairs side by side, stars on the left and crowns on the right, each with its count
  // to the right of the sign.
  Image* totals = UiFactory::CreateImage(bg->GetObject(), "Totals", Art("Sprites/UI/PanelDark"), kCentre, {0, -52},
                                         {250, 60}, true);
  totals->mColor = Color{1, 1, 1, 0.8f};
  totals->mRaycastTarget = false;
  UiFactory::CreateImage(totals->GetObject(), "Star", Art("Sprites/UI/Star"), kCentre, {-90, 1}, {40, 40});
  UiFactory::CreateImage(totals->GetObject(), "Crown", Art("Sprites/UI/Crown"), kCentre, {26, 0}, {40, 32});
  Text* stars = UiFactory::CreateText(totals->GetObject(), "StarCount", "0", 28, kCentre, {-38, 0}, {64, 36});
  Text* best = UiFactory::CreateText(totals->GetObject(), "BestCount", "0", 28, kCentre, {76, 0}, {64, 36});
  stars->mColor = best->mColor = Color::White();
  // Below the group type's title and clear of the back button and the gift.
  TipLaneAt(levelUI, 120);
  state->m_TotalStarCount = stars;
  state->m_TotalBestCount = best;
  state->m_UpPanel = panel;
}

// The lists end this far above the bottom edge; their page rows sit in the
// band below, clear of the demo network's banner along the bottom edge.
constexpr float kListBottom = 120;
// Slightly higher than the category list, which leaves a gap of 4 above the page arrows.
constexpr float kPackListBottom = 124;
// Measured from the bottom of the screen. With arrows 72 high the row reaches from 48 to 120, so
// it ends right where the category list begins.
constexpr float kPageRowCentre = 84;
constexpr float kPageArrowSize = 72;

// BuildPageRow fills this by position, so the order of the fields matters.
struct PageRow {
  Button* left;
  Button* right;
  Text* text;
};

// The page arrows and counter under a paged list whose bottom edge is
// `listBottom` above the screen's.
PageRow BuildPageRow(Object* list, float listBottom, const std::string& arrowName) {
  // Turns a height above the screen's edge into one above the list's: 84 - 120 = -36 for the
  // categories, 84 - 124 = -40 for the packs. The row thus hangs below its list, which is why it
  // is a child of the list's frame and not of the scroll view.
  const float y = kPageRowCentre - listBottom;
  PageRow row{IconButton(list, arrowName + "Left", "Sprites/UI/ButtonBlue", "Back", kBottom, {-200, y}, kPageArrowSize),
              IconButton(list, arrowName + "Right", "Sprites/UI/ButtonBlue", "Next", kBottom, {200, y}, kPageArrowSize),
              UiFactory::CreateText(list, "PageText", "1/1", 34, kBottom, {0, y}, {200, 50})};
  row.text->mColor = kCream;
  return row;
}

void BuildCategoryList(Object* levelUI, MS_Level* state) {
  // The top margin of 190 is the height of the upper panel; change both together.
  RectTransform* list = Stretched(levelUI, "CategoryListUI", kListBottom, 190);
  RectTransform* view = UiFactory::CreateScrollView(list->GetObject(), "CategoryList", kCentre, {}, {}, {}, true)
                            ->GetComponent<RectTransform>();
  view->Stretch();
  auto* scroll = view->GetComponent<ScrollRect>();
  // The category list scrolls in both directions, and without inertia it does not drift on once
  // released.
  scroll->mHorizontal = scroll->mVertical = true;
  scroll->mInertia = false;
  // With anchors and pivot in the top left corner, the content's position is that of its corner,
  // and growing adds room to the right and downwards only.
  scroll->mContent->mAnchorMin = scroll->mContent->mAnchorMax = scroll->mContent->mPivot = {0, 1};
  // Marks the category of the level the player comes back from.
  Image* glow = UiFactory::CreateImage(scroll->mContent->GetObject(), "CurCategoryGlow", Art("Sprites/UI/Glow"), {0, 1}, {},
                                       {620, 200});
  glow->mRaycastTarget = false;
  state->m_CurCategoryGlow = glow->GetObject();
  PageRow row = BuildPageRow(list->GetObject(), kListBottom, "Page");
  state->m_CategoryListUI = list->GetObject();
  state->m_CategoryListView = view;
  state->m_CategoryListRoot = scroll->mContent;
  state->m_CategoryListScrollRect = scroll;
  state->m_CategoryPageLeft = row.left;
  state->m_CategoryPageRight = row.right;
  state->m_CategoryListPageText = row.text;
}

void BuildPackList(Object* levelUI, MS_Level* state) {
  // Low enough that a pack's name stays clear of a tip under the group title.
  RectTransform* packUI = Stretched(levelUI, "PackUI", kPackListBottom, 224);
  ScrollRect* scroll = UiFactory::CreateScrollView(packUI->GetObject(), "PackBoxList", kCentre, {}, {}, {}, false);
  RectTransform* view = scroll->GetComponent<RectTransform>();
  view->Stretch();
  scroll->mInertia = false;
  // The content is tied to the view's left edge and takes its full height, so the size below means
  // 640 wide and nothing added in height. Growing it extends it to the right.
  scroll->mContent->mAnchorMin = {0, 0};
  scroll->mContent->mAnchorMax = {0, 1};
  scroll->mContent->mPivot = {0, 0.5f};
  scroll->mContent->mSizeDelta = {640, 0};
  PageRow row = BuildPageRow(packUI->GetObject(), kPackListBottom, "PackPage");
  // Wired before its object is first shown, so the manager is made with its fields.
  auto* mgr = packUI->GetObject()->AddComponent<PackBoxMgr>();
  mgr->m_PackBoxListScrollRectTrans = view;
  mgr->m_PackBoxScroller = scroll;
  mgr->m_PackBoxListContentRoot = scroll->mContent;
  mgr->m_PageText = row.text;
  mgr->m_PageLeft = row.left;
  mgr->m_PageRight = row.right;
  // The pack list starts hidden and the category list does not, so the browser opens on the
  // categories.
  packUI->GetObject()->Hide();
  state->m_PackUI = packUI->GetObject();
}

void BuildUnlockPanel(Object* canvas, MS_Level* state) {
  RectTransform* dialog = Stretched(canvas, "UnlockPanel");
  auto* unlock = dialog->GetObject()->AddComponent<UnlockPanel>();
  // Starts fully transparent where the other dialogs use 0.7; UnlockPanel receives the image and
  // with it the control over how dark it gets.
  Image* dim = Dimmer(dialog->GetObject(), 0);
  Image* panel = UiFactory::CreateImage(dialog->GetObject(), "Panel", Art("Sprites/UI/Panel"), kCentre, {0, 20}, {520, 460}, true);
  Object* body = panel->GetObject();
  UiFactory::CreateImage(body, "LockIcon", Art("Sprites/Icons/Lock"), kTop, {0, -70}, {76, 76})->mColor =
      Color::FromBytes(0xB0, 0x80, 0x50);
  Text* title = UiFactory::CreateText(body, "Title", StringMgr::Get("未解锁标题"), 40, kTop, {0, -150}, {440, 56});
  title->mColor = kInk;
  UiFactory::CreateImage(body, "Star", Art("Sprites/UI/Star"), kCentre, {-70, 10}, {56, 56});
  Text* owned = UiFactory::CreateText(body, "Owned", "0/0", 40, kCentre, {30, 8}, {180, 56});
  owned->mColor = kInk;
  Text* need = UiFactory::CreateText(body, "Need", "", 26, kCentre, {0, -60}, {460, 70});
  need->mColor = kInk;
  Button* watch = TextButton(body, "WatchAdButton", "Sprites/UI/ButtonBlue", StringMgr::Get("看视频解锁"), kBottom,
                             {0, 70}, {340, 84});
  Button* close = IconButton(body, "CloseButton", "Sprites/UI/Button", "Close", {1, 1}, {-20, -20}, 76);
  // UnlockPanel handles both presses, but the level state keeps the subscriptions.
  state->mWiring.push_back(watch->onClick.Connect([unlock] { unlock->OnWatchAdBtn(); }));
  state->mWiring.push_back(close->onClick.Connect([unlock] { unlock->OnCloseBtn(); }));
  unlock->m_BlackBg = dim;
  unlock->m_Panel = body;
  unlock->m_WatchAdBtn = watch;
  // The caption is found by its child name "Label". If there is none the pointer stays null, and
  // the font size below is left alone.
  Object* watchLabel = watch->GetObject()->FindChild("Label");
  unlock->m_WatchAdLabel = watchLabel ? watchLabel->GetComponent<Text>() : nullptr;
  // Small enough for the longer caption that says there is no video.
  if (unlock->m_WatchAdLabel) unlock->m_WatchAdLabel->mFontSize = 28;
  unlock->m_OwenedStarCountText = owned;
  unlock->m_NeedStarCountText = need;
  dialog->GetObject()->Hide();
  state->m_UnlockPanel = unlock;
}

}  // namespace

// The order matters: pictures are looked up by name while elements are made, so painting comes
// first, and the states must exist before the builders can store pointers in them.
void MenuScene::Build() {
  auto& sprites = SpriteLibrary::Shared();
  MenuArt::PaintAll(sprites);
  PlayArt::PaintAll(sprites);  // the help screen shows the game's pointer
  MenuPrefabs::RegisterAll();
  Object* cameraObject = Object::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->mBackgroundColor = Color::FromBytes(0x1C, 0x14, 0x2A);
  Object::Create("AutoReturnStartScene")->AddComponent<AutoReturnStartScene>();
  // The menus' buttons answer the arrow keys and Return, and so a controller.
  Object::Create("FocusNavigator")->AddComponent<Engine::FocusNavigator>();

  Canvas* canvas = UiFactory::CreateCanvas("Canvas");
  Object* root = canvas->GetObject();
  Image* background = UiFactory::CreateImage(root, "Background", sprites.Find("Sprites/UI/Background"), kCentre, {}, {});
  // The background fills the canvas and ignores presses, so it never gets in the way of the
  // buttons.
  background->GetRectTransform()->Stretch();
  background->mRaycastTarget = false;

  Object* menu = Object::Create("MenuMgr");
  auto* mgr = menu->AddComponent<MenuMgr>();
  // This name and the "Level" used by ChangeState match the names of the two state objects made
  // below; rename them together.
  mgr->mStartupStateName = "Start";
  auto* start = Object::Create("Start", menu)->AddComponent<MS_Start>();
  auto* level = Object::Create("Level", menu)->AddComponent<MS_Level>();

  // The shop sits over the title screen (and the floating gift button).
  ShopPrefab::Create();
  // Asked once before the title is built, because the button is either made or left out for good.
  const bool hasAward = SceneManager::Current().IsRegistered("Award");
  BuildTitle(root, start, hasAward);
  // Both lists and the upper panel hang under this one element, so the browser can be shown or
  // hidden in one step.
  RectTransform* levelUI = Stretched(root, "LevelUI");
  BuildCategoryList(levelUI->GetObject(), level);
  BuildPackList(levelUI->GetObject(), level);
  BuildUpPanel(levelUI->GetObject(), level);
  // The dialogs get a canvas of their own with a separate sorting order, so they lie over both the
  // title and the browser.
  Object* dialogs = UiFactory::CreateCanvas("DialogCanvas", kDialogSortingOrder)->GetObject();
  BuildUnlockPanel(dialogs, level);
  BuildHelp(dialogs, start);
  BuildQuitPrompt(dialogs, start);
  BuildDailyPanel(dialogs, start);
  BuildRatePrompt(dialogs);
  level->m_LevelUI = levelUI->GetObject();
  // Hidden only after everything is wired; MS_Start::OnShown shows this screen again when the
  // machine enters the state.
  start->m_StartUI->Hide();
  levelUI->GetObject()->Hide();
  // A state comes to life when the machine enters it, not with the scene.
  start->GetObject()->Hide();
  level->GetObject()->Hide();
}
