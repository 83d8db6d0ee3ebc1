#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

// What the game remembers about the player between runs: the level last
// played, the hint items, the launch count and, per category, the highest
// level passed. A component on the keep-alive object; when it starts (once
// per process) it loads the static data, builds the level catalogue, reads
// the progress and counts the launch. It saves at every scene change except
// when the scene left is "Start", whenever the hint items change, when a
// category's passed level rises, and when it is destroyed.
class GlobalData : public Engine::Component {
 public:
  // Where hint items came from, as analytics reports them.
  enum class EItemSource : int { Default = 1, DailyAward = 2, WatchAd = 3, GameResult = 4 };

  static GlobalData* mInstance;
  // The level last started (the game sets it when it loads a level).
  static uint16_t sCurLevel;
  // Launches of the game, this one included.
  static int sOpenGameAppTimes;
  // Per category id: the highest level id passed in it, or the id before its
  // first level once it was opened; 0 means never opened and nothing passed.
  static std::map<uint16_t, int> sCurPassedLevels;
  static bool sIsLoaded;
  static int sTipItemCount;
  // Set by the map editor; the board views read it.
  static bool sIsEditorMode;

  static int TipItemCount() { return sTipItemCount; }
  // Spends one hint item: false, and nothing changes, without the component
  // or without items.
  static bool UseTipItem();
  // Grants hint items: saves, fires "TipItemCountChanged", plays "GetTip",
  // reports the bonus, shows a tip and fires "PlayAddTipItemEffect" (1.0f).
  static void AddTipItem(int count, EItemSource source);
  // Raises the passed level of the level's category (and saves) when the
  // level is beyond it.
  static void OnLevelPassed(uint16_t levelID);
  // 0 when the category has no entry.
  static uint16_t GetCurPassedLevelForCategory(uint16_t categoryID);
  // Writes the progress and the catalogue's results and flushes them to
  // disk; does nothing without the component or before the progress was
  // read (it would overwrite the stored progress with the defaults).
  static void Save();
  // Reads the progress from the preferences, the catalogue built first: the
  // start sequence's reading, also used by tools that show a player's file.
  static void LoadProgress();

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  Engine::Subscription mSceneChanged;
};
