/*
 * Swaps in the given store, loads the tables and builds the catalogue from them, and undoes this
 * in reverse when destroyed.
 */
#include "app/shunt-tool/toolkit/ToolCatalogue.h"

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StaticDataMgr.h"

ToolCatalogue::ToolCatalogue(std::unique_ptr<Engine::PrefsStore> store) {
  Engine::PrefsStore::SetShared(std::move(store));
  StaticDataMgr& data = StaticDataMgr::mInstance();
  // Drops tables loaded earlier, so that loading starts from nothing.
  data.Clear();
  mOk = data.LoadData() && LevelCategoryPackMgr::Load();
}

ToolCatalogue::~ToolCatalogue() {
  LevelCategoryPackMgr::Clear();
  StaticDataMgr::mInstance().Clear();
  Engine::PrefsStore::SetShared(nullptr);
}
