#include "game/BoardLoader.h"

#include "data/tables/StaticDataMgr.h"
#include "engine/log/Log.h"
#include "game/IOHelper.h"

namespace {

std::unique_ptr<DataOfBoard::BoardData> ReadLevel(uint16_t levelID, std::unique_ptr<Engine::BinaryReader> reader) {
  if (!reader) return nullptr;
  if (!StaticDataMgr::mInstance().mLevelDataMap.Contains(levelID)) {
    Engine::Log::Error("No LevelData in StaticDataMgr with id:" + std::to_string(levelID));
    return nullptr;
  }
  auto board = std::make_unique<DataOfBoard::BoardData>();
  std::string error;
  // A damaged file is not a level: the callers treat null as a level that is
  // not available, which is safer than a half-read board.
  if (!board->ReadFromStream(*reader, &error)) {
    Engine::Log::Error("Level " + std::to_string(levelID) + ": " + error);
    return nullptr;
  }
  return board;
}

}  // namespace

std::string BoardLoader::LevelFilePath(uint16_t levelID) {
  return std::string(kDevelopmentFolder) + std::to_string(levelID) + ".bytes";
}

std::unique_ptr<DataOfBoard::BoardData> BoardLoader::LoadBoardDataFromResources(uint16_t levelID) {
  return ReadLevel(levelID, IOHelper::CreateFileStreamReaderFromResources(std::to_string(levelID), kResourceFolder));
}

std::unique_ptr<DataOfBoard::BoardData> BoardLoader::LoadBoardDataFromFile(uint16_t levelID) {
  return ReadLevel(levelID, IOHelper::CreateFileStreamReader(LevelFilePath(levelID)));
}
