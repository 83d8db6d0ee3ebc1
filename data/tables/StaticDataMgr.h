#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileDes.h"
#include "data/tables/IAPData.h"
#include "data/tables/LevelData.h"
#include "data/tables/PackData.h"
#include "data/tables/StaticDataMap.h"
#include "data/tables/StringsData.h"
#include "engine/log/Log.h"

// The design-time tables of the game, loaded once from the encrypted table
// resources and kept for the life of the process. Main thread only.
class StaticDataMgr {
 public:
  // The manager, created with four empty maps on first use.
  static StaticDataMgr& mInstance();

  // Loads "IAP.bytes", "Level.bytes", "Pack.bytes" and "Strings.bytes" in
  // that order and logs "Read All Data Done!". A table that is missing or
  // holds a data error stops the load there with an error in the log (the
  // later tables are not loaded) and answers false.
  bool LoadData();

  // The decrypted bytes of a table resource: FolderCfg::BinPath followed by
  // the file name without ".bytes", under the resource root. nullopt with an
  // error in the log when the resource is missing or cannot be decrypted.
  std::optional<std::vector<uint8_t>> OpenBinDataFile(const std::string& filename);

  // Reads one table into `dic`, calling `process` (when given) with each
  // record after it is stored. The end of the data ends the table (a record
  // cut short by it is dropped); a repeated id or a record with wrong data
  // fails it.
  template <typename ClassType>
  bool LoadDataBinWorker(const std::string& filename, StaticDataMap<ClassType>& dic,
                         const std::function<void(ClassType&)>& process = {});

  // Drops every record (pointers into the maps end with them), for tools and
  // tests that load tables more than once.
  void Clear();

  StaticDataMap<IAPData> mIAPDataMap;
  StaticDataMap<LevelData> mLevelDataMap;
  StaticDataMap<PackData> mPackDataMap;
  StaticDataMap<StringsData> mStringsDataMap;

 private:
  // The end of a table: logs how it ended, closes the decrypting stream.
  static bool EndTable(const std::string& filename, const Engine::BinaryReader& reader, bool ok);
};

template <typename ClassType>
bool StaticDataMgr::LoadDataBinWorker(const std::string& filename, StaticDataMap<ClassType>& dic,
                                      const std::function<void(ClassType&)>& process) {
  auto stream = OpenBinDataFile(filename);
  if (!stream) {
    FileDes::CloseStream();
    return false;
  }
  Engine::BinaryReader reader(std::move(*stream));
  for (size_t index = 0;; ++index) {
    auto record = std::make_unique<ClassType>();
    std::string dataError;
    const bool valid = record->ReadFromStream(reader, &dataError);
    if (reader.Failed()) return EndTable(filename, reader, true);
    if (!valid) {
      Engine::Log::Error(filename + ": " + dataError + " (record " + std::to_string(index + 1) + ")");
      return EndTable(filename, reader, false);
    }
    ClassType& stored = *record;
    const uint16_t id = record->mID;
    if (!dic.Add(std::move(record))) {
      Engine::Log::Error(filename + ": id " + std::to_string(id) + " repeated (record " + std::to_string(index + 1) +
                         ")");
      return EndTable(filename, reader, false);
    }
    if (process) process(stored);
  }
}
