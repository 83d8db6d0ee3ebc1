/*
 * Holds the player's progress in static fields and moves it between the preferences and the rest
 * of the game. OnStart loads the tables, the catalogue and then the progress, and later changes
 * are written back through Save. An outlet registered during static initialisation lets the
 * catalogue share the map of passed levels and send events and tips. The fields outlive the
 * component, but saving and changing the hint items need a live instance.
 */
#include "services/progress/GlobalData.h"

#include <string>

#include "data/catalogue/CatalogueOutlet.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "data/tables/TipText.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "services/analytics/UmengMgr.h"
#include "services/events/EventMgr.h"
#include "services/progress/SaveFailureNotice.h"
#include "services/sound/SoundMgr.h"
#include "services/tips/GameTipMgr.h"

GlobalData* GlobalData::mInstance = nullptr;
uint16_t GlobalData::sCurLevel = 1;
int GlobalData::sOpenGameAppTimes = 0;
std::map<uint16_t, int> GlobalData::sCurPassedLevels;
bool GlobalData::sIsLoaded = false;
int GlobalData::sTipItemCount = 0;
bool GlobalData::sIsEditorMode = false;

namespace {

// The catalogue keeps the categories' lock state here and sends its news
// through the bus and the tips. Plugged in whenever the progress store is
// part of the program, so the catalogue sees the same passed levels as
// everyone else, whether or not the component exists yet.
class ProgressOutlet : public CatalogueOutlet {
 public:
  // No entry and an entry of 0 are different answers here, while GetCurPassedLevelForCategory
  // returns 0 for both.
  std::optional<int> PassedLevelEntry(uint16_t categoryID) const override {
    auto it = GlobalData::sCurPassedLevels.find(categoryID);
    if (it == GlobalData::sCurPassedLevels.end()) return std::nullopt;
    return it->second;
  }
  void SetPassedLevelEntry(uint16_t categoryID, int level) override {
    GlobalData::sCurPassedLevels[categoryID] = level;
  }
  void FireEvent(const std::string& eventName, const std::any& param) override {
    EventMgr::FireEvent(eventName, param);
  }
  void AddTextIconTip(const std::string& title, const std::string& text, const std::string& iconName) override {
    GameTipMgr::AddTextIconTip(title, text, iconName, nullptr);
  }
};

// Defined before sPlugIn, whose constructor hands out its address; objects in one source file are
// initialised in order.
ProgressOutlet sOutlet;

struct PlugIn {
  PlugIn() {
    LevelCategoryPackMgr::SetOutlet(&sOutlet);
    SaveFailureNotice::Install();
  }
} sPlugIn;

}  // namespace

void GlobalData::OnCreated() { mInstance = this; }

void GlobalData::OnStart() {
  // The flag is static, so a later component in the same process neither reads the progress again
  // nor counts another launch.
  if (sIsLoaded) return;
  StaticDataMgr::mInstance().LoadData();
  // The catalogue must exist before LoadProgress, which walks its categories, and the launch count
  // must be read before it is raised.
  LevelCategoryPackMgr::Load();
  LoadProgress();
  ++sOpenGameAppTimes;
  mSceneChanged =
      Engine::SceneManager::Current().ActiveSceneChanged().Connect([](const std::string& left, const std::string&) {
        if (left != "Start") Save();
      });
  // Stores the raised launch count at once instead of waiting for a scene change.
  Save();
}

void GlobalData::OnDestroyed() {
  // Saving comes first because Save returns early once mInstance is null.
  if (sIsLoaded) Save();
  if (mInstance == this) mInstance = nullptr;
}

void GlobalData::LoadProgress() {
  // With nothing stored, the player starts at level 1 with 3 hint items and no launches.
  sCurLevel = static_cast<uint16_t>(CryptoPrefs::GetInt(PrefsKeys::kCurLevel, 1));
  sTipItemCount = CryptoPrefs::GetInt(PrefsKeys::kTipItemCount, 3);
  sOpenGameAppTimes = CryptoPrefs::GetInt(PrefsKeys::kOpenGameAppTimes, 0);
  sCurPassedLevels.clear();
  // Each category in the catalogue gets an entry, if only 0, because OnLevelPassed ignores a
  // category without one.
  for (const auto& [id, category] : LevelCategoryPackMgr::mCategoryDic) {
    sCurPassedLevels[id] = CryptoPrefs::GetInt(PrefsKeys::kCurPassedLevelPrefix + std::to_string(id), 0);
  }
  // Set after the fields are filled, since it is what allows Save to write them.
  sIsLoaded = true;
}

void GlobalData::Save() {
  if (!mInstance || !sIsLoaded) return;
  CryptoPrefs::SetInt(PrefsKeys::kCurLevel, sCurLevel);
  CryptoPrefs::SetInt(PrefsKeys::kTipItemCount, sTipItemCount);
  CryptoPrefs::SetInt(PrefsKeys::kOpenGameAppTimes, sOpenGameAppTimes);
  for (const auto& [id, level] : sCurPassedLevels) CryptoPrefs::SetInt(PrefsKeys::kCurPassedLevelPrefix + std::to_string(id), level);
  LevelCategoryPackMgr::Save(false);
  // Comes last so that the flush takes in the values set above.
  CryptoPrefs::Save();
}

bool GlobalData::UseTipItem() {
  if (!mInstance || sTipItemCount <= 0) return false;
  --sTipItemCount;
  // The new count is stored before listeners hear of the change.
  Save();
  EventMgr::FireEvent("TipItemCountChanged");
  UmengMgr::Use("Tip", 1, 1.0);
  return true;
}

void GlobalData::AddTipItem(int count, EItemSource source) {
  if (!mInstance) return;
  sTipItemCount += count;
  Save();
  EventMgr::FireEvent("TipItemCountChanged");
  SoundMgr::PlaySoundEffect("GetTip", 1.0f);
  UmengMgr::Bonus("Tip", count, 1.0, static_cast<int>(source));
  GameTipMgr::AddTextIconTip(StringMgr::Get("获得道具标题"), TipText::Random("获得道具提示", count), "tipitem",
                             nullptr);
  EventMgr::FireEvent("PlayAddTipItemEffect", 1.0f);
}

void GlobalData::OnLevelPassed(uint16_t levelID) {
  Category* category = LevelCategoryPackMgr::GetCategoryContainsLevel(levelID);
  if (!category) {
    Engine::Log::Error("No category contains level:" + std::to_string(levelID));
    return;
  }
  auto entry = sCurPassedLevels.find(category->mCategoryID);
  // Ids are compared as numbers: with 15 passed, replaying 12 changes nothing and skips the save.
  if (entry == sCurPassedLevels.end() || entry->second >= levelID) return;
  entry->second = levelID;
  Save();
}

uint16_t GlobalData::GetCurPassedLevelForCategory(uint16_t categoryID) {
  auto entry = sCurPassedLevels.find(categoryID);
  return entry == sCurPassedLevels.end() ? 0 : static_cast<uint16_t>(entry->second);
}
