/*
 * Empties the preference store and saves it at once on creation.
 */
#include "data/ClearData.h"

#include "data/CryptoPrefs.h"
#include "engine/log/Log.h"

void ClearData::OnCreated() {
  CryptoPrefs::DeleteAll();
  CryptoPrefs::Save();
  Engine::Log::Info("所有存档已清除");
}
