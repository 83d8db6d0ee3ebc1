/*
 * Reads the launch count once at start; zero hides the object too.
 */
#include "menu/browser/HideOnFirstRun.h"

#include "engine/core/Object.h"
#include "services/progress/GlobalData.h"

void HideOnFirstRun::OnStart() {
  if (GlobalData::sOpenGameAppTimes <= 1) GetObject()->Hide();
}
