/*
 * Empties the preference store, saves it and logs the wipe.
 */
#include "data/preferences/ClearData.h"

#include "data/preferences/CryptoPrefs.h"
#include "engine/log/Log.h"

void ClearData::OnCreated() {
  CryptoPrefs::DeleteAll();
  CryptoPrefs::Save();
  Engine::Log::Info("所有存档已清除");
}
