/*
 * Loads the four game tables into their maps and decrypts their resources on the way.
 * OpenBinDataFile turns a file name into plain bytes or nothing, and EndTable closes the stream
 * which that decryption leaves open.
 */
#include "data/tables/StaticDataMgr.h"

#include "data/tables/FolderCfg.h"
#include "engine/io/HostEnvironment.h"

StaticDataMgr& StaticDataMgr::mInstance() {
  static StaticDataMgr instance;
  return instance;
}

bool StaticDataMgr::LoadData() {
  // Stops at the first table that fails, so later ones are not read, while maps filled before it
  // keep their records.
  const bool loaded = LoadDataBinWorker("IAP.bytes", mIAPDataMap) && LoadDataBinWorker("Level.bytes", mLevelDataMap) &&
                      LoadDataBinWorker("Pack.bytes", mPackDataMap) &&
                      LoadDataBinWorker("Strings.bytes", mStringsDataMap);
  if (loaded) Engine::Log::Info("Read All Data Done!");
  return loaded;
}

std::optional<std::vector<uint8_t>> StaticDataMgr::OpenBinDataFile(const std::string& filename) {
  constexpr size_t kSuffixLength = 6;  // ".bytes"
  // Drops the suffix, which ResourcePath receives separately: with the default folder
  // "Level.bytes" becomes "Xml\Level".
  const std::string name =
      FolderCfg::BinPath + filename.substr(0, filename.size() > kSuffixLength ? filename.size() - kSuffixLength : 0);
  const std::string path = Engine::HostEnvironment::ResourcePath(name, ".bytes");
  std::string error;
  auto bytes = Engine::BinaryReader::ReadFileBytes(path, &error);
  if (!bytes) {
    Engine::Log::Error("Table resource '" + name + "' is missing: " + error);
    return std::nullopt;
  }
  bool whole = false;
  auto plain = FileDes::DecryptDataToStream(std::move(*bytes), &whole);
  if (plain && !whole) {
    // Cut or altered after it was written: its last records are missing or
    // garbled, and a table short of packs or levels would pass for a whole one.
    Engine::Log::Error(filename + ": " + kDamagedText + "its encryption does not end where it was written to");
    return std::nullopt;
  }
  return plain;
}

bool StaticDataMgr::EndTable(const std::string& filename, bool ok) {
  if (ok) Engine::Log::Info(filename + "Load Data Done");
  // Runs on failure too, releasing the cipher bytes held by the stream.
  FileDes::CloseStream();
  return ok;
}

// Ends the records, so references taken from the maps must not be used afterwards.
void StaticDataMgr::Clear() {
  mIAPDataMap.clear();
  mLevelDataMap.clear();
  mPackDataMap.clear();
  mStringsDataMap.clear();
}
