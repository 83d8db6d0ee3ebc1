#include "game/boardview/BoardLoader.h"

#include "data/tables/StaticDataMgr.h"
#include "engine/log/Log.h"
#include "engine/core/Object.h"
#include "game/boardview/Board.h"
#include "game/boardview/IOHelper.h"

namespace {

bool IsInLevelTable(uint16_t levelID) {
  if (StaticDataMgr::mInstance().mLevelDataMap.Contains(levelID)) return true;
  Engine::Log::Error("No LevelData in StaticDataMgr with id:" + std::to_string(levelID));
  return false;
}

std::unique_ptr<DataOfBoard::BoardData> ReadBoard(uint16_t levelID, Engine::BinaryReader& reader) {
  auto board = std::make_unique<DataOfBoard::BoardData>();
  std::string error;
  // A damaged file is not a level: the callers treat null as a level that is
  // not available, which is safer than a half-read board.
  // So is a board no game can hold (a size without a board view, a block
  // that breaks its type's shape, not one red block): the format lets a
  // damaged or hand-made file say all of these.
  if (!board->ReadFromStream(reader, &error) || !(error = board->PlayProblem()).empty()) {
    Engine::Log::Error("Level " + std::to_string(levelID) + ": " + error);
    return nullptr;
  }
  return board;
}

std::unique_ptr<DataOfBoard::BoardData> ReadLevel(uint16_t levelID, std::unique_ptr<Engine::BinaryReader> reader) {
  if (!reader || !IsInLevelTable(levelID)) return nullptr;
  return ReadBoard(levelID, *reader);
}

Board* ShowLevel(uint16_t levelID, std::unique_ptr<Engine::BinaryReader> reader, bool showWithAnimation) {
  if (!reader || !IsInLevelTable(levelID)) return nullptr;
  const LevelData* record = StaticDataMgr::mInstance().mLevelDataMap.Find(levelID);
  Board* board = Board::CreateBoard(record->mBoardType);
  if (!board) {
    Engine::Log::Error("CreateBoard game object failed :" + std::to_string(levelID));
    return nullptr;
  }
  auto data = ReadBoard(levelID, *reader);
  if (!data) {
    Engine::Object::Destroy(board->GetObject());
    return nullptr;
  }
  board->LoadBoardData(std::move(data), showWithAnimation);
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

Board* BoardLoader::LoadBoardFromResources(uint16_t levelID, bool showWithAnimation) {
  return ShowLevel(levelID, IOHelper::CreateFileStreamReaderFromResources(std::to_string(levelID), kResourceFolder),
                   showWithAnimation);
}

Board* BoardLoader::LoadBoardFromFile(uint16_t levelID) {
  return ShowLevel(levelID, IOHelper::CreateFileStreamReader(LevelFilePath(levelID)), false);
}
