/*
 * Compares the level table with the level folder in both directions. Check first walks the
 * records, reads each one's file into a board, looks for an earlier equal board and passes the
 * board to CheckBoard; then it walks the folder for files that no record claims. A level whose
 * file is missing or cannot be read gives one line and is left out of the later steps, so one
 * cause does not bring a string of follow-up lines. CheckBoard needs no file access and returns
 * lines without the level's name, which Check puts in front.
 */
#include "authoring/checks/LevelFileChecker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>

#include "authoring/checks/RepeatedBoards.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/BinaryReader.h"

namespace {

using DataOfBoard::BoardData;
using EBlockType = GlobalDefine::EBlockType;
using EMoveDir = GlobalDefine::EMoveDir;

std::string Id(int id) { return std::to_string(id); }

std::string LevelPath(const std::string& folder, uint16_t id) {
  return (std::filesystem::path(folder) / (Id(id) + ".bytes")).string();
}

// The level id a file name stands for, or none.
std::optional<uint16_t> LevelIdOfName(const std::string& stem) {
  uint16_t id = 0;
  auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
  // Three things rule a name out: no number that fits 16 bits, characters left over after it, and
  // a spelling other than the plain one. "007" parses to 7, but Id(7) is "7", so 007.bytes is not
  // taken for the file of level 7.
  if (error != std::errc() || end != stem.data() + stem.size() || Id(id) != stem) return std::nullopt;
  return id;
}

}  // namespace

std::vector<std::string> LevelFileChecker::Check(const StaticDataMgr& tables, const std::string& levelFolder) {
  std::vector<std::string> problems;
  RepeatedBoards::Finder repeats;
  for (const LevelData& record : tables.mLevelDataMap) {
    const std::string path = LevelPath(levelFolder, record.mID);
    const std::string name = "level " + Id(record.mID);
    std::string error;
    if (!std::filesystem::exists(path)) {
      problems.push_back(name + ": no level file " + path);
      continue;
    }
    auto bytes = Engine::BinaryReader::ReadFileBytes(path, &error);
    BoardData board;
    if (bytes) {
      Engine::BinaryReader reader(std::move(*bytes));
      // Clearing bytes sends a file that can be read but not parsed into the same branch as one
      // that cannot be read, with the reason in error.
      if (!board.ReadFromStream(reader, &error)) bytes.reset();
    }
    if (!bytes) {
      problems.push_back(name + ": " + path + " is no level file: " + error);
      continue;
    }
    // Zero means that no earlier level has this board; otherwise the result is the id of the level
    // to name.
    if (uint16_t first = repeats.Add(record.mID, board)) {
      problems.push_back(name + ": the same board as level " + Id(first));
    }
    for (std::string& problem : CheckBoard(record, board)) problems.push_back(name + ": " + problem);
  }

  std::vector<std::string> strays;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened leaves the loop nothing to visit
  // and is reported below instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(levelFolder, error)) {
    if (entry.path().extension() != ".bytes") continue;
    auto id = LevelIdOfName(entry.path().stem().string());
    if (!id || !tables.mLevelDataMap.Contains(*id)) strays.push_back(entry.path().string());
  }
  if (error) problems.push_back(levelFolder + ": the level folder cannot be read: " + error.message());
  // A directory is listed in no particular order; sorting makes two runs over the same folder give
  // the same lines.
  std::sort(strays.begin(), strays.end());
  for (const std::string& path : strays) problems.push_back(path + ": a level file without a level record");
  return problems;
}

std::vector<std::string> LevelFileChecker::CheckBoard(const LevelData& record, const BoardData& board) {
  std::vector<std::string> problems;
  if (board.Row() != record.mRow || board.Col() != record.mCol) {
    problems.push_back("the board is " + Id(board.Row()) + "x" + Id(board.Col()) + ", its record says " +
                       Id(record.mRow) + "x" + Id(record.mCol));
  }
  const std::string allowed = BoardData::GetCanUseBlockTypeStringFromLevelData(record.mUseBlockTyps);
  // One flag per block type, so a type that is not allowed gives one line however many blocks of
  // it the board holds.
  std::array<bool, static_cast<size_t>(EBlockType::Max)> reported{};
  for (const DataOfBoard::BlockData& block : board.BlockDic()) {
    // The red block is the builder's own start, not one of its choices.
    const std::string_view token = GlobalDefine::Token(block.Type());
    if (block.IsRed() || token.empty() || reported[static_cast<size_t>(block.Type())]) continue;
    if (allowed.find(token) == std::string::npos) {
      problems.push_back("block type " + std::string(token) + " is not in mUseBlockTyps \"" + record.mUseBlockTyps +
                         "\"");
      reported[static_cast<size_t>(block.Type())] = true;
    }
  }
  // A board without stored moves counts as zero, which agrees only with a record whose
  // mUnlockMoveCnt is 0.
  const int stored = board.mBoardMoves ? static_cast<int>(board.mBoardMoves->Count()) : 0;
  if (stored != record.mUnlockMoveCnt) {
    problems.push_back("the stored solution has " + Id(stored) + " moves, mUnlockMoveCnt says " +
                       Id(record.mUnlockMoveCnt));
  }
  std::string replay = board.StoredSolutionProblem();
  if (!replay.empty()) problems.push_back(std::move(replay));
  return problems;
}
