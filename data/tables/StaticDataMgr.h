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
  // Begins the error line of a damaged table, after its file name.
  static constexpr const char* kDamagedText = "damaged table, not used: ";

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
  // record after it is stored. The end of the data after a whole record ends
  // the table; a repeated id or a record with wrong data fails it. A table
  // whose data is not whole records to its end (cut, or bytes that read as
  // no record) or whose encryption is broken is damaged: it fails and `dic`
  // is left empty, since the records read would pass for the whole table.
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
  // The end of a table: logs that it loaded, closes the decrypting stream.
  static bool EndTable(const std::string& filename, bool ok);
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
    const size_t left = reader.Remaining();
    auto record = std::make_unique<ClassType>();
    std::string dataError;
    const bool valid = record->ReadFromStream(reader, &dataError);
    if (reader.Failed() && left == 0) return EndTable(filename, true);
    if (reader.Failed()) {
      const std::string why = reader.FailureText() == Engine::BinaryReader::kEndOfStreamText
                                  ? std::to_string(left) + " bytes after the last whole record"
                                  : reader.FailureText();
      Engine::Log::Error(filename + ": " + kDamagedText + why + " (record " + std::to_string(index + 1) + ")");
      dic.clear();
      return EndTable(filename, false);
    }
    if (!valid) {
      Engine::Log::Error(filename + ": " + dataError + " (record " + std::to_string(index + 1) + ")");
      return EndTable(filename, false);
    }
    ClassType& stored = *record;
    const uint16_t id = record->mID;
    if (!dic.Add(std::move(record))) {
      Engine::Log::Error(filename + ": id " + std::to_string(id) + " repeated (record " + std::to_string(index + 1) +
                         ")");
      return EndTable(filename, false);
    }
    if (process) process(stored);
  }
}
