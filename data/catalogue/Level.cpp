/*
 * Moves one level's result between its three fields and CryptoPrefs, under keys that end in the id
 * of its table row.
 */
#include "data/catalogue/Level.h"

#include <string>

#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "data/tables/LevelData.h"

namespace {

std::string KeyOf(const char* prefix, uint16_t id) { return prefix + std::to_string(id); }

}  // namespace

uint16_t Level::LevelID() const { return mData->mID; }

void Level::Load() {
  mStartCount = CryptoPrefs::GetInt(KeyOf(PrefsKeys::kStartCountPrefix, LevelID()), 0);
  mIsBest = CryptoPrefs::GetBool(KeyOf(PrefsKeys::kIsBestPrefix, LevelID()), false);
  mBestPlayMoves = CryptoPrefs::GetInt(KeyOf(PrefsKeys::kBestPlayMovesPrefix, LevelID()), 0);
}

// Skipped fields cost nothing on reading, since the defaults in Load equal the skipped values;
// resetting a field to 0 does not erase its stored key.
void Level::Save() const {
  if (mStartCount > 0) CryptoPrefs::SetInt(KeyOf(PrefsKeys::kStartCountPrefix, LevelID()), mStartCount);
  if (mIsBest) CryptoPrefs::SetBool(KeyOf(PrefsKeys::kIsBestPrefix, LevelID()), true);
  if (mBestPlayMoves > 0) CryptoPrefs::SetInt(KeyOf(PrefsKeys::kBestPlayMovesPrefix, LevelID()), mBestPlayMoves);
}
