/*
 * Adds the analytics facade and then the progress store to the given object.
 */
#include "services/PlayerServices.h"

#include "engine/core/Object.h"
#include "services/analytics/UmengMgr.h"
#include "services/progress/GlobalData.h"

void PlayerServices::Install(Engine::Object& globalObjs) {
  globalObjs.AddComponent<UmengMgr>();
  globalObjs.AddComponent<GlobalData>();
}
