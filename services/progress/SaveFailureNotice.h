#pragma once

#include <string>

#include "engine/prefs/PrefsStore.h"

// Tells the player, once a session and on screen, that progress cannot be
// saved and why: the game saves after every change, and a log line alone
// leaves a player playing on for progress that is lost at exit. The tip's
// texts come from the strings table in the player's language.
class SaveFailureNotice {
 public:
  using ESaveFailure = Engine::PrefsStore::ESaveFailure;

  static constexpr const char* kTitleRef = "存档失败标题";
  // The text of each reason.
  static const char* TextRef(ESaveFailure failure);

  // Listens to the preference store's failed saves.
  static void Install();
  // A failed save: a tip unless one was shown this session (or no tip
  // manager is there to show it, in which case the next failure tries again).
  static void OnSaveFailed(ESaveFailure failure, const std::string& why);
  static bool ShownThisSession() { return sShown; }
  // Forgets the session's tip, for tests that play several sessions.
  static void Forget() { sShown = false; }

 private:
  static inline bool sShown = false;
};
