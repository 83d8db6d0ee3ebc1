/*
 * Sets the preferences store up first, then the tables, then the level catalogue, and drops them
 * in the opposite order.
 */
#include "app/shunt-tool/commands/ToolCatalogue.h"

#include "data/LevelCategoryPackMgr.h"
#include "data/StaticDataMgr.h"

ToolCatalogue::ToolCatalogue(std::unique_ptr<Engine::PrefsStore> store) {
  Engine::PrefsStore::SetShared(std::move(store));
  StaticDataMgr& data = StaticDataMgr::mInstance();
  data.Clear();
  // The catalogue is only built once the tables have loaded.
  mOk = data.LoadData() && LevelCategoryPackMgr::Load();
}

ToolCatalogue::~ToolCatalogue() {
  LevelCategoryPackMgr::Clear();
  StaticDataMgr::mInstance().Clear();
  Engine::PrefsStore::SetShared(nullptr);
}
