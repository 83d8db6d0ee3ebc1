/*
 * Maps a board to a folder by its columns, used block types and number of stored moves, and names,
 * finds and moves the level files kept there. The path functions only compute; a folder comes into
 * being when MoveFile writes to it. FolderOf's result can go to UniqueFileIn, and the name made
 * there serves as MoveFile's target.
 */
#include "editor/RecycledLevels.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/log/Log.h"

namespace fs = std::filesystem;

namespace {

// The local date and time down to the microsecond: 20261222194107123456.
std::string DateTimeNumber() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &local);
  // Taken from the same `now` as the seconds, so the fraction belongs to the second printed before
  // it.
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
  char fraction[8];
  // Padding to six digits keeps every number equally long, so names sort by time: 42 microseconds
  // become 000042.
  std::snprintf(fraction, sizeof(fraction), "%06lld", static_cast<long long>(micros));
  return std::string(text) + fraction;
}

}  // namespace

fs::path RecycledLevels::Root() { return fs::current_path() / "RecycledLevels"; }

fs::path RecycledLevels::FolderFor(int cols, const std::string& typeString, int moves) {
  return Root() / std::to_string(cols) / typeString / std::to_string(moves);
}

fs::path RecycledLevels::FolderOf(const DataOfBoard::BoardData& board) {
  // A board without a stored solution is filed under 0 moves.
  const int moves = board.mBoardMoves ? static_cast<int>(board.mBoardMoves->Count()) : 0;
  return FolderFor(board.Col(), board.GetUsedBlockTypeString(), moves);
}

fs::path RecycledLevels::UniqueFileIn(const fs::path& folder) {
  std::error_code ec;
  for (;;) {
    fs::path file = folder / ("level_" + DateTimeNumber());
    // On a file system error exists() returns false, which ends the loop too.
    if (!fs::exists(file, ec)) return file;
  }
}

std::optional<fs::path> RecycledLevels::FirstFileIn(const fs::path& folder) {
  std::error_code ec;
  std::optional<fs::path> first;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Directory order is unspecified, so the smallest name is searched for; with UniqueFileIn's
    // names that is the earliest stamp. A missing folder sets `ec` and yields nothing.
    if (!first || it->path().filename() < first->filename()) first = it->path();
  }
  return first;
}

bool RecycledLevels::MoveFile(const fs::path& from, const fs::path& to) {
  std::string error;
  auto bytes = Engine::BinaryReader::ReadFileBytes(from.string(), &error);
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  if (!bytes || !Engine::BinaryWriter::WriteFileAtomically(to.string(), bytes->data(), bytes->size(), &error)) {
    Engine::Log::Error(error);
    return false;
  }
  // Deleted only once the copy is completely written.
  fs::remove(from, ec);
  return true;
}
