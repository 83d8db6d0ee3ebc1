#pragma once

#include "services/progress/GlobalData.h"

// The progress store's static fields as they are before anything is loaded,
// for fixtures that start the game's services again in one process.
inline void ResetProgressStore() {
  GlobalData::sCurLevel = 1;
  GlobalData::sOpenGameAppTimes = 0;
  GlobalData::sCurPassedLevels.clear();
  GlobalData::sIsLoaded = false;
  GlobalData::sTipItemCount = 0;
  GlobalData::sIsEditorMode = false;
}
