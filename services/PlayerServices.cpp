#include "services/PlayerServices.h"

#include "engine/core/Object.h"
#include "services/GlobalData.h"
#include "services/UmengMgr.h"

void PlayerServices::Install(Engine::Object& globalObjs) {
  globalObjs.AddComponent<UmengMgr>();
  globalObjs.AddComponent<GlobalData>();
}
