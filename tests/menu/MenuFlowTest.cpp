/*
 * Plays the menus as a person would, with taps, drags and Escape in the fixture's headless game,
 * and checks what is shown, what is stored and which level or puzzle is asked for. Progress and
 * the current level are static state that the tests write and the screens read. Input is followed
 * by a run of frames, because scenes load and panels move over time; objects are then found by
 * name or type. The fixture's "Game" scene shows that play was asked for and of which level, and
 * two of the tests put the real game screen pieces on show instead.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "data/catalogue/Category.h"
#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "data/tables/TipText.h"
#include "engine/platform/Clipboard.h"
#include "game/playscreen/DailyRecord.h"
#include "menu/title/DailyPuzzlePanel.h"
#include "data/catalogue/GroupType.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/browser/CategoryItem.h"
#include "game/playscreen/GameLogic.h"
#include "menu/browser/GameScreenPieces.h"
#include "menu/browser/LevelIcon.h"
#include "menu/browser/LevelInfoUI.h"
#include "menu/browser/MS_Level.h"
#include "menu/browser/PackBoxMgr.h"
#include "menu/browser/PlayButton.h"
#include "menu/browser/UnlockPanel.h"
#include "rewards/gifts/OnlineTimeRewardPrefab.h"
#include "rewards/shop/ShopMgr.h"
#include "services/GlobalObjs.h"
#include "services/analytics/RateMgr.h"
#include "services/tips/GameTipMgr.h"
#include "tests/menu/MenuFixture.h"

using namespace Engine;

namespace {

std::string ShownTextOf(const char* name) {
  std::string found = "<none>";
  for (Text* text : Object::FindObjectsOfType<Text>()) {
    if (text->GetObject()->GetName() == name && text->GetObject()->IsShownInHierarchy()) found = text->mText;
  }
  return found;
}

// Searches afresh at each call and gives null if the scene has no item for the category. It covers
// the items of all group types, not only those of the page in view.
CategoryItem* ItemOf(uint16_t categoryID) {
  for (CategoryItem* item : Object::FindObjectsOfType<CategoryItem>()) {
    if (item->mCategoryID == categoryID) return item;
  }
  return nullptr;
}

// Wins a level as the game would record it.
void Pass(uint16_t level, int stars, bool best) {
  // Two records make a win: the stars, with the best flag that shows as a crown on the level's
  // icon, and the passed level.
  LevelCategoryPackMgr::SetLevelStars(level, stars, 10, best, false);
  GlobalData::OnLevelPassed(level);
}

}  // namespace

TEST(MenuFlow, TheLogoLeadsToTheTitleKeepingTheServicesAndATapOfANewPlayerStartsLevelOne) {
  MenuFixture f;
  f.game.LoadScene("Start");
  // Forty frames at 60 a second are two thirds of a second, early enough to picture the logo.
  f.game.RunFrames(40);
  f.Screenshot("logo");
  Object* global = GlobalObjs::Find();
  ASSERT_NE(global, nullptr);
  ASSERT_TRUE(f.game.RunUntil([] { return MenuFixture::IsShown("StartUI"); }, 60 * 12));
  EXPECT_EQ(GlobalObjs::Find(), global) << "the services outlive the start scene";
  EXPECT_EQ(SceneManager::Current().GetActiveSceneName(), "Menu");
  f.game.RunFrames(30);
  f.Screenshot("title");

  f.Tap(Object::Find("HelpButton"));
  f.game.RunFrames(30);
  f.Screenshot("help");
  EXPECT_TRUE(MenuFixture::IsShown("HelpUI"));
  f.game.PressKey("Escape");
  f.game.RunFrames(15);
  EXPECT_FALSE(MenuFixture::IsShown("HelpUI")) << "Escape closes the help first";
  EXPECT_FALSE(MenuFixture::IsShown("QuitPrompt"));

  f.Tap(Object::Find("PlayButton"));
  ASSERT_TRUE(f.game.RunUntil([] { return Object::Find("GameStandIn") != nullptr; }, 10));
  EXPECT_EQ(f.playedLevel, 1) << "a new player's tap continues the game: level 1";
}

TEST(MenuFlow, EscapeClosesTheShopBeforeAskingToQuitAndTheDialogsCoverTheGiftButton) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  f.Tap(Object::Find("ShopButton"));
  f.game.RunFrames(30);
  ASSERT_NE(ShopMgr::mInstance, nullptr);
  ASSERT_NE(ShopMgr::mInstance->ShownVariant(), nullptr);
  f.game.PressKey("Escape");
  f.game.RunFrames(30);
  EXPECT_EQ(ShopMgr::mInstance->ShownVariant(), nullptr) << "Escape closes the shop";
  EXPECT_FALSE(MenuFixture::IsShown("QuitPrompt")) << "and asks nothing behind it";
  f.game.PressKey("Escape");
  f.game.RunFrames(5);
  EXPECT_TRUE(MenuFixture::IsShown("QuitPrompt"));

  // Find returns hidden objects too, so these dialogs are checked without opening each one. The
  // canvas with the higher sorting order is drawn on top.
  for (const char* dialog : {"QuitPrompt", "HelpUI", "UnlockPanel"}) {
    Object* object = Object::Find(dialog);
    ASSERT_NE(object, nullptr) << dialog;
    auto* canvas = object->GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr) << dialog;
    EXPECT_GT(canvas->mSortingOrder, OnlineTimeRewardPrefab::kSortingOrder) << dialog << " is drawn over the gift button";
  }
}

TEST(MenuFlow, AMenuOpenedDirectlyGoesThroughStart) {
  MenuFixture f;
  // No start scene has run here, so the services do not exist yet; the menu has to send the player
  // to Start, where they are made.
  f.game.LoadScene("Menu");
  ASSERT_TRUE(f.game.RunUntil([] { return SceneManager::Current().GetActiveSceneName() == "Start"; }, 5));
  EXPECT_NE(GlobalObjs::Find(), nullptr);
}

TEST(MenuFlow, ReturningFromAGameOpensTheBrowserOnceThenTheTitleAgain) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  // Back from a level of the second group type's last category.
  const GroupType* second = std::next(LevelCategoryPackMgr::mGroupTypeDic.begin())->second.get();
  // Taken from the second group type, so that a list which merely opened on its first page would
  // fail the checks below.
  const Category* played = second->mCategoryList.back();
  GlobalData::sCurLevel = played->mStartLevelID;
  // Set before the load, because the menu reads the flag as it opens and clears it. That is why
  // the second load further down leads to the title.
  MenuMgr::mReturnFromGame = true;
  SceneManager::LoadScene("Menu");
  f.game.RunFrames(4);
  EXPECT_TRUE(MenuFixture::IsShown("LevelUI"));
  EXPECT_FALSE(MenuFixture::IsShown("StartUI"));
  EXPECT_FALSE(MenuMgr::mReturnFromGame);
  // The list opens on that group type's page, the category marked (once
  // its items have dropped into place).
  f.game.RunFrames(40);
  auto* level = Object::FindObjectOfType<MS_Level>();
  EXPECT_EQ(level->mCurGroupTypeID, second->mGroupTypeID);
  EXPECT_EQ(level->m_CategoryListPageText->mText, "2/" + std::to_string(LevelCategoryPackMgr::mGroupTypeDic.size()));
  ASSERT_TRUE(level->m_CurCategoryGlow->IsShownSelf());
  const auto* item = Object::Find("Category_" + played->mName)->GetComponent<Engine::RectTransform>();
  // Equal anchored positions mean that the glow lies on this category's item.
  EXPECT_EQ(level->m_CurCategoryGlow->GetComponent<Engine::RectTransform>()->mAnchoredPosition, item->mAnchoredPosition);
  f.Screenshot("back-from-game");
  // The glow belongs to that return only.
  level->OpenCategoryList();
  EXPECT_FALSE(level->m_CurCategoryGlow->IsShownSelf());
  SceneManager::LoadScene("Menu");
  f.game.RunFrames(4);
  EXPECT_TRUE(MenuFixture::IsShown("StartUI"));
}

TEST(MenuFlow, TheCategoryListPagesByGroupTypeAndLocksByStarThreshold) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  // Sliding the play button to the left opens the browser.
  const Vector2 play = ElementPoint(Object::Find("PlayButton"));
  // 300 of the screen's 576 pixels is about half the width, far beyond the short drag from which
  // the button springs back.
  f.game.Drag(play, {play.x - 300, play.y});
  ASSERT_TRUE(f.game.RunUntil([] { return MenuFixture::IsShown("CategoryList"); }, 30));
  f.game.RunFrames(60);
  f.Screenshot("categories");
  // Five group types, the expert tier last, of four categories each.
  EXPECT_EQ(ShownTextOf("PageText"), "1/5");
  EXPECT_EQ(Object::FindObjectsOfType<CategoryItem>().size(), 20u);
  for (CategoryItem* item : Object::FindObjectsOfType<CategoryItem>()) {
    const Rect name = item->m_CategoryName->GetRectTransform()->GetCanvasRect();
    const Rect star = item->GetObject()->FindChild("Lock/Star")->GetComponent<RectTransform>()->GetCanvasRect();
    // A name without width would pass the next check for nothing, so it is ruled out first. Canvas
    // rectangles put the name and the star in the same coordinates.
    EXPECT_GT(name.width, 0) << "category " << item->mCategoryID;
    EXPECT_LE(name.xMax(), star.x) << "the name of category " << item->mCategoryID << " runs into its threshold";
  }
  ASSERT_NE(ItemOf(1), nullptr);
  EXPECT_TRUE(ItemOf(1)->m_PlayIcon->IsShownSelf());
  EXPECT_FALSE(ItemOf(2)->m_PlayIcon->IsShownSelf());
  EXPECT_TRUE(ItemOf(2)->m_LockIcon->IsShownSelf());
  EXPECT_EQ(ItemOf(1)->m_ProgressText->mText, "0/36");
  EXPECT_EQ(ItemOf(2)->m_UnlockStarsText->mText, "45") << "the threshold beside the lock";

  // A locked category shows how far the player is from its threshold (45).
  Pass(1, 3, true);
  // 3 and 2 stars make the 5 of "5/45", and 45 - 5 leaves the 40 to go.
  Pass(2, 2, false);
  f.Tap(ItemOf(2)->GetObject());
  // The second press must not disturb the dialog that the first one opens: a single Escape still
  // has to close it.
  f.Tap(ItemOf(2)->GetObject());
  f.game.RunFrames(40);
  f.Screenshot("unlock");
  auto* unlock = Object::FindObjectOfType<UnlockPanel>();
  ASSERT_TRUE(unlock->IsOpen());
  EXPECT_EQ(unlock->m_OwenedStarCountText->mText, "5/45");
  EXPECT_EQ(unlock->m_NeedStarCountText->mText, "Stars to go before it opens: 40.");
  EXPECT_FALSE(unlock->m_WatchAdBtn->mInteractable) << "no rewarded video in this build";
  // The Chinese text is the key into the string table, so the check follows the table's wording in
  // the current language.
  EXPECT_EQ(unlock->m_WatchAdLabel->mText, StringMgr::Get("视频不可用")) << "and it says so";
  f.game.PressKey("Escape");
  f.game.RunFrames(20);
  EXPECT_FALSE(unlock->GetObject()->IsShownSelf()) << "Escape closes the dialog first";
  EXPECT_TRUE(MenuFixture::IsShown("CategoryList"));

  // Stars reaching the threshold open the category there and then.
  for (uint16_t level = 3; level <= 16; ++level) Pass(level, 3, false);  // 47 stars
  EXPECT_TRUE(ItemOf(2)->m_PlayIcon->IsShownSelf());
  EXPECT_FALSE(ItemOf(3)->m_PlayIcon->IsShownSelf()) << "90 stars for the third";
  EXPECT_EQ(ShownTextOf("StarCount"), std::to_string(LevelCategoryPackMgr::TotalStars()));

  // The right arrow moves to the next group type.
  f.Tap(Object::Find("PageRight"));
  f.game.RunFrames(40);
  EXPECT_EQ(ShownTextOf("PageText"), "2/5");
  EXPECT_EQ(Object::FindObjectOfType<MS_Level>()->mCurGroupTypeID, 2);
}

TEST(MenuFlow, APackOpensOnThePageOfTheNextLevelWithStarsCrownsLocksAndTheGlow) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  // Levels 1-14 passed, 1 with a best result: the next level, 15, is in pack 2.
  for (uint16_t level = 1; level <= 14; ++level) Pass(level, level % 3 + 1, level == 1);
  f.Tap(Object::Find("PlayButton"));  // a returning player's tap opens the browser
  ASSERT_TRUE(f.game.RunUntil([] { return MenuFixture::IsShown("CategoryList"); }, 30));
  f.game.RunFrames(30);
  f.Tap(ItemOf(1)->GetObject());
  // The instance is null until the pack browser exists, so it is tested before IsLoaded is asked.
  ASSERT_TRUE(f.game.RunUntil([] { return PackBoxMgr::mInstance && PackBoxMgr::mInstance->IsLoaded(); }, 30));
  f.game.RunFrames(60);
  f.Screenshot("pack");
  EXPECT_EQ(ShownTextOf("PageText"), "2/3");
  EXPECT_EQ(PackBoxMgr::mInstance->mCurPage, 2);

  // Boxes count from 0 and pages from 1, so PackBox1 is page 2. Category 1 has 36 levels on 3
  // pages, 12 to a pack, and the second pack starts at 13.
  Object* box = Object::Find("PackBox1");
  ASSERT_NE(box, nullptr);
  // Row and column count from 0: with 13 at (0, 0), level 15 is at (0, 2) and level 16 at (0, 3).
  auto icon = [box](int r, int c) {
    return box->FindChild("Frame/LevelIcon_" + std::to_string(r) + "_" + std::to_string(c))->GetComponent<LevelIcon>();
  };
  EXPECT_EQ(icon(0, 0)->m_LevelNumber->mText, "13");
  EXPECT_FALSE(icon(0, 2)->IsLocked()) << "level 15, the next one";
  EXPECT_TRUE(icon(0, 3)->IsLocked()) << "level 16";
  EXPECT_TRUE(icon(0, 3)->m_LockSign->IsShownSelf());
  EXPECT_FALSE(icon(0, 3)->m_Button->mInteractable);
  EXPECT_TRUE(box->FindChild("Frame/CurLevelGlow")->IsShownSelf());

  // A press on a locked level shakes it and a tip says what opens it.
  auto* lockedRect = icon(0, 3)->GetObject()->GetComponent<Engine::RectTransform>();
  const float rest = lockedRect->mAnchoredPosition.x;
  // The tap goes to the lock sign, since the icon's own button is not interactable while the level
  // is locked.
  f.Tap(icon(0, 3)->m_LockSign);
  // Three frames catch the shake in motion; the 30 that follow let it end, and it must end exactly
  // where it began.
  f.game.RunFrames(3);
  EXPECT_NE(lockedRect->mAnchoredPosition.x, rest) << "it shakes";
  EXPECT_TRUE(MenuFixture::IsShown("TextOnlyTipPanel"));
  EXPECT_EQ(Object::Find("TextOnlyTipPanel")->FindChild("Text")->GetComponent<Text>()->mText, StringMgr::Get("关卡未开提示"));
  f.game.RunFrames(30);
  EXPECT_EQ(lockedRect->mAnchoredPosition.x, rest) << "and comes back to rest";
  EXPECT_EQ(PackBoxMgr::mInstance->mCurPage, 2) << "the press is no page turn";

  // The page arrows turn the pages, each usable where there is one to go to.
  f.Tap(Object::Find("PackPageRight"));
  f.game.RunFrames(40);
  EXPECT_EQ(PackBoxMgr::mInstance->mCurPage, 3);
  EXPECT_FALSE(Object::Find("PackPageRight")->GetComponent<Button>()->mInteractable);
  f.Tap(Object::Find("PackPageLeft"));
  // Pressed right after the first, from page 3: if both counted, the list would end on page 1.
  f.Tap(Object::Find("PackPageLeft"));
  f.game.RunFrames(40);
  EXPECT_EQ(PackBoxMgr::mInstance->mCurPage, 2) << "a press while the list moves is ignored";
  f.Tap(Object::Find("PackPageLeft"));
  f.game.RunFrames(40);
  EXPECT_EQ(PackBoxMgr::mInstance->mCurPage, 1);
  EXPECT_FALSE(Object::Find("PackPageLeft")->GetComponent<Button>()->mInteractable);
  f.Tap(Object::Find("PackPageRight"));
  f.game.RunFrames(40);

  // Page 2 is in view again, yet the first pack's box still exists and its icons can be read.
  Object* first = Object::Find("PackBox0");
  LevelIcon* one = first->FindChild("Frame/LevelIcon_0_0")->GetComponent<LevelIcon>();
  EXPECT_TRUE(one->m_BestSign->IsShownSelf());
  EXPECT_FALSE(one->m_Stars[1]->GetObject()->IsShownSelf()) << "the crown takes the middle star's place";
  LevelIcon* two = first->FindChild("Frame/LevelIcon_0_1")->GetComponent<LevelIcon>();
  EXPECT_FALSE(two->m_BestSign->IsShownSelf());
  EXPECT_EQ(two->m_Stars[2]->mSprite, two->m_YellowStartSprite) << "level 2: three stars";

  // Back twice: the categories, then the title; then the quit prompt.
  f.game.PressKey("Escape");
  f.game.RunFrames(20);
  EXPECT_TRUE(MenuFixture::IsShown("CategoryList"));
  f.game.PressKey("Escape");
  f.game.RunFrames(20);
  EXPECT_TRUE(MenuFixture::IsShown("StartUI"));
  f.game.PressKey("Escape");
  EXPECT_TRUE(MenuFixture::IsShown("QuitPrompt"));
  f.Screenshot("quit");
  f.Tap(Object::Find("QuitButton"));
  // Quitting is a request noted in the world, so the test can still look at it after the tap.
  EXPECT_TRUE(f.game.GetWorld().IsQuitRequested());
}

TEST(MenuFlow, ALevelIconStartsItsLevel) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  // This win does two things: the player is no longer new, so the play button opens the browser
  // instead of a level, and level 2 becomes open for the tap on its icon.
  Pass(1, 1, false);
  f.Tap(Object::Find("PlayButton"));
  ASSERT_TRUE(f.game.RunUntil([] { return MenuFixture::IsShown("CategoryList"); }, 30));
  f.game.RunFrames(30);
  f.Tap(ItemOf(1)->GetObject());
  ASSERT_TRUE(f.game.RunUntil([] { return PackBoxMgr::mInstance && PackBoxMgr::mInstance->IsLoaded(); }, 30));
  f.game.RunFrames(30);
  f.Tap(Object::Find("PackBox0")->FindChild("Frame/LevelIcon_0_1"));
  ASSERT_TRUE(f.game.RunUntil([] { return Object::Find("GameStandIn") != nullptr; }, 10));
  EXPECT_EQ(f.playedLevel, 2);
}

TEST(MenuFlow, ThePlayButtonContinuesPastAFifthOfTheCanvasAndSpringsBackShortOfIt) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  Object* button = Object::Find("PlayButton");
  auto* play = button->GetComponent<PlayButton>();
  // Taken once, with the button at rest. The second drag can start from the same point only
  // because the button has sprung back by then.
  const Vector2 at = ElementPoint(button);
  const float width = Screen::Width();
  // On a screen 576 wide, a tenth is 57.6 and the later three tenths are 172.8, one on each side
  // of the fifth at 115.2.
  f.game.Drag(at, {at.x + 0.1f * width, at.y});
  EXPECT_GT(play->ButtonX(), 0) << "released a tenth of the way";
  f.game.RunFrames(60);
  EXPECT_EQ(play->ButtonX(), 0) << "sprung back";
  EXPECT_EQ(Object::Find("GameStandIn"), nullptr);
  f.game.Drag(at, {at.x + 0.3f * width, at.y});
  ASSERT_TRUE(f.game.RunUntil([] { return Object::Find("GameStandIn") != nullptr; }, 10)) << "three tenths continues";
  EXPECT_EQ(f.playedLevel, 1);
}

TEST(MenuFlow, TheGameScreenNamesTheCategoryAndAnnouncesItAtItsFirstLevel) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  Pass(36, 2, false);  // the last level of category 1; category 2 begins at 37
  // The 2 stars won above are far from the 45 that category 2 asks for, so it is unlocked
  // directly.
  LevelCategoryPackMgr::UnlockCategory(2);
  for (const auto& [level, announced] : {std::pair{37, true}, std::pair{38, false}}) {
    // The screen is built for the level these two statics name, so both are set, to the same
    // level, before BuildScene.
    GameLogic::mCurLevelData = LevelCategoryPackMgr::GetLevel(static_cast<uint16_t>(level));
    GlobalData::sCurLevel = static_cast<uint16_t>(level);
    f.game.BuildScene([] { GameScreenPieces::Build(); });
    f.game.RunFrames(1);
    EXPECT_EQ(MenuFixture::IsShown("NewCategoryBelt"), announced) << level;
    auto* info = Object::FindObjectOfType<LevelInfoUI>();
    EXPECT_EQ(info->m_CategoryNameImage->mSprite->Name(), "CategoryNameInGame/CategoryName_2_en");
    EXPECT_TRUE(info->m_LeftButton->mInteractable);
    EXPECT_FALSE(info->m_RightButton->mInteractable) << level << ": the next level is not open yet";
  }
  // A press on the locked arrow shakes it and says what opens the level.
  auto* arrow = Object::FindObjectOfType<LevelInfoUI>()->m_RightButton->GetComponent<Engine::RectTransform>();
  const float rest = arrow->mAnchoredPosition.x;
  ASSERT_TRUE(MenuFixture::IsShown("LockedNextLevel"));
  GameTipMgr* tips = GameTipMgr::mInstance;
  // Tips wait in a queue. With an earlier one still up, the check for the tip panel below would
  // pass without the tap, so the test first waits, up to 30 seconds of frames, until none is shown
  // or queued.
  ASSERT_TRUE(f.game.RunUntil([&] { return !tips->IsShowingTip() && tips->m_TipQueue.empty(); }, 60 * 30)) << "earlier tips gone";
  // The screen is still that of level 38, the last one built in the loop, whose next level is
  // locked.
  f.Tap(Object::Find("LockedNextLevel"));
  f.game.RunFrames(2);
  EXPECT_NE(arrow->mAnchoredPosition.x, rest);
  EXPECT_TRUE(MenuFixture::IsShown("TextOnlyTipPanel"));
  f.game.RunFrames(30);
  EXPECT_EQ(arrow->mAnchoredPosition.x, rest);
  EXPECT_EQ(GlobalData::sCurLevel, 38) << "and plays nothing";
  Pass(37, 1, false);
  GameLogic::mCurLevelData = LevelCategoryPackMgr::GetLevel(37);
  GlobalData::sCurLevel = 37;
  f.game.BuildScene([] { GameScreenPieces::Build(); });
  f.game.RunFrames(1);
  EXPECT_TRUE(Object::FindObjectOfType<LevelInfoUI>()->m_RightButton->mInteractable) << "38 opens once 37 is passed";
  EXPECT_FALSE(MenuFixture::IsShown("LockedNextLevel"));
  EXPECT_FALSE(MenuFixture::IsShown("NewCategoryBelt")) << "37 has a star now";
  // Category 2 runs from 37 to 72, so 73 is the first level of category 3 and, having no star, is
  // announced.
  GameLogic::mCurLevelData = LevelCategoryPackMgr::GetLevel(73);
  GlobalData::sCurLevel = 73;
  LevelCategoryPackMgr::UnlockCategory(3);
  f.game.BuildScene([] { GameScreenPieces::Build(); });
  // 100 frames are about 1.7 seconds and 130 about 2.2, one on each side of the belt's two
  // seconds.
  f.game.RunFrames(100);
  EXPECT_TRUE(MenuFixture::IsShown("NewCategoryBelt")) << "for two seconds";
  f.game.RunFrames(30);
  EXPECT_FALSE(MenuFixture::IsShown("NewCategoryBelt"));
  // The neighbour is 72, in a category where only 37 has been passed, so it is locked and the tap
  // must start nothing.
  f.Tap(Object::Find("PreviousLevel"));
  f.game.RunFrames(2);
  EXPECT_EQ(Object::Find("GameStandIn"), nullptr) << "level 72 is not open";

  GameLogic::mCurLevelData = LevelCategoryPackMgr::GetLevel(38);
  GlobalData::sCurLevel = 38;
  f.game.BuildScene([] { GameScreenPieces::Build(); });
  f.game.RunFrames(1);
  f.Tap(Object::Find("PreviousLevel"));
  ASSERT_TRUE(f.game.RunUntil([] { return Object::Find("GameStandIn") != nullptr; }, 10));
  EXPECT_EQ(f.playedLevel, 37);
  // The pointer is static and refers to a level of the catalogue, which the fixture clears as it
  // ends; without this it would outlive the level.
  GameLogic::mCurLevelData = nullptr;
}

TEST(MenuFlow, TheGameScreenNamesACodeBoardOrTheDailysDateInsteadOfAPack) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  f.game.RegisterScene("Game", [] { GameScreenPieces::Build(); });
  PlayRequest daily = PlayRequest::ForCode("1GGBBAAUpAAAHBHAQ");
  // The daily is the same code board with another kind and a date, so the kind alone decides
  // whether the code or the date is shown.
  daily.mKind = PlayRequest::EKind::Daily;
  daily.mDate = {2026, 12, 25};
  // Set on purpose although neither request plays it: a screen that went by sCurLevel would show
  // this level's category and arrows.
  GlobalData::sCurLevel = 38;
  for (const auto& [request, text] : {std::pair{PlayRequest::ForCode("1GGBBAAUpAAAHBHAQ"), "1GGBBAAUpAAAHBHAQ"},
                                      std::pair{daily, "2026-12-25"}}) {
    SceneManager::LoadScene("Game", request);
    f.game.RunFrames(1);
    auto* info = Object::FindObjectOfType<LevelInfoUI>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->m_BoardKindText->GetObject()->IsShownSelf());
    EXPECT_EQ(info->m_BoardKindText->mText, text);
    EXPECT_FALSE(info->m_CategoryNameImage->GetObject()->IsShownSelf()) << "level 38's pack is not this board's";
    EXPECT_FALSE(info->m_LeftButton->GetObject()->IsShownSelf()) << "nor are its neighbours";
    EXPECT_FALSE(info->m_RightButton->GetObject()->IsShownSelf());
  }
}

TEST(MenuFlow, TheDailyPanelShowsTodaysPuzzleToShareBeforeItIsPlayed) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  const DailyRecord::Date today = DailyRecord::Today();
  const std::string code = DailyRecord::CodeOf(today);
  // An empty code would let the clipboard check below pass with nothing copied.
  ASSERT_FALSE(code.empty());
  f.Tap(Object::Find("DailyPuzzleButton"));
  f.game.RunFrames(2);
  auto* panel = Object::FindObjectOfType<DailyPuzzlePanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_EQ(panel->m_DateText->mText, DailyPuzzle::Text(today));
  // The expected par comes from building the day's puzzle again, which relies on a date giving the
  // same puzzle each time.
  EXPECT_EQ(panel->m_ParText->mText, TipText::Get("谜题最少步数", DailyPuzzle::Build(today).mMoves));
  EXPECT_EQ(panel->m_StreakText->mText, TipText::Get("连胜天数", 0));
  EXPECT_EQ(panel->m_CodeText->mText, code);
  EXPECT_EQ(panel->m_ResultText->mText, "") << "not solved yet";
  f.Tap(Object::Find("DailyCopyButton"));
  f.game.RunFrames(1);
  EXPECT_EQ(Clipboard::Text(), code);
  EXPECT_EQ(Object::Find("GameStandIn"), nullptr) << "nothing is played before Play";

  f.game.PressKey("Escape");
  f.game.RunFrames(2);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(MenuFixture::IsShown("QuitPrompt")) << "Escape closed the panel only";

  // Recorded while the panel is closed, so opening it again has to read the record afresh: the
  // streak goes from 0 to 1, and the 40 appears in the result text.
  DailyRecord::RecordWin(today, 40, 2);
  f.Tap(Object::Find("DailyPuzzleButton"));
  f.game.RunFrames(2);
  EXPECT_EQ(panel->m_StreakText->mText, TipText::Get("连胜天数", 1));
  EXPECT_EQ(panel->m_ResultText->mText, TipText::Get("每日谜题已完成", 40));
  f.Tap(Object::Find("DailyPlayButton"));
  ASSERT_TRUE(f.game.RunUntil([] { return Object::Find("GameStandIn") != nullptr; }, 10));
  // The pointer form of any_cast gives null for another type instead of throwing, so a load
  // without a PlayRequest fails at the next line.
  const auto* request = std::any_cast<PlayRequest>(&SceneManager::Current().GetActiveSceneArgument());
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(request->IsDaily());
  EXPECT_EQ(request->mCode, code);
  EXPECT_EQ(request->mDate, today);
}

TEST(MenuFlow, TheThirdVisitOfARunAsksForARatingAndItsButtonsAnswer) {
  MenuFixture f;
  ASSERT_TRUE(f.LaunchToTitle());
  // Loads the menu again and tells whether the title came up. LaunchToTitle made the first visit,
  // so the first call makes the second and the next one the third, when the prompt is due.
  auto enterMenu = [&] {
    SceneManager::LoadScene(MenuScene::kName);
    return f.game.RunUntil([] { return MenuFixture::IsShown("StartUI"); }, 60);
  };
  ASSERT_TRUE(enterMenu());
  // As many frames as the prompt is given to appear on the third visit, so that its absence means
  // something.
  f.game.RunFrames(30);
  EXPECT_FALSE(MenuFixture::IsShown("RatePrompt")) << "the second visit asks nothing";

  ASSERT_TRUE(enterMenu());
  ASSERT_TRUE(f.game.RunUntil([] { return MenuFixture::IsShown("RatePrompt"); }, 30));
  f.game.RunFrames(20);
  f.Screenshot("rate");
  f.Tap(Object::Find("NotNowButton"));
  ASSERT_TRUE(f.game.RunUntil([] { return !MenuFixture::IsShown("RatePrompt"); }, 30));
  // Declining is not rating: the stored mark stays unset.
  EXPECT_FALSE(CryptoPrefs::GetBool(PrefsKeys::kIsRated, false));
  ASSERT_TRUE(enterMenu());
  f.game.RunFrames(30);
  EXPECT_FALSE(MenuFixture::IsShown("RatePrompt")) << "once a run";

  // As on a later run's third visit, the player agrees.
  RateMgr::mMenuSceneEnterCount = 2;
  ASSERT_TRUE(enterMenu());
  ASSERT_TRUE(f.game.RunUntil([] { return MenuFixture::IsShown("RatePrompt"); }, 30));
  f.game.RunFrames(20);
  f.Tap(Object::Find("RateButton"));
  EXPECT_FALSE(MenuFixture::IsShown("RatePrompt"));
  EXPECT_TRUE(CryptoPrefs::GetBool(PrefsKeys::kIsRated, false));
  // One entry in the platform's list shows that agreeing opened a page once and that "Not now"
  // opened none.
  EXPECT_EQ(f.environment.platform->OpenedURLs().size(), 1u) << "the store page";
}
