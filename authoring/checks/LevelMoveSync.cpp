/*
 * Puts level files in order of solution length and brings the move counts in the level sheet into
 * line with them. Run reads the Level and Pack sheets, takes the length of each level's stored
 * solution from its file, and sorts the files within runs of neighbouring, alike levels of a
 * category. The map of lengths ties the steps together: it decides the order, is updated as files
 * change places, and finally supplies the counts that RewriteMoveCounts puts into the sheet. The
 * files therefore come before the sheet. A dry run goes the same way and gives the same report but
 * writes nothing.
 */
#include "authoring/checks/LevelMoveSync.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "board/BoardData.h"
#include "authoring/checks/LevelIdRuns.h"
#include "authoring/sheets/TableSchema.h"
#include "authoring/sheets/TableSourceReader.h"
#include "data/tables/LevelData.h"
#include "data/tables/PackData.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace {

namespace fs = std::filesystem;

std::string Id(int id) { return std::to_string(id); }

std::string SheetPath(const std::string& folder, const char* table) {
  // The result of Find is used without a test, so the table must be a name the schema knows; the
  // callers here pass "Level" and "Pack".
  return (fs::path(folder) / TableSchema::Find(table)->SourceName()).string();
}

std::optional<std::string> ReadText(const std::string& path, std::string* error) {
  auto bytes = Engine::BinaryReader::ReadFileBytes(path, error);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// The rows of a sheet, read as the table pipeline reads them.
template <typename Record>
std::optional<std::vector<Record>> ReadRows(const std::string& folder, const char* table, std::string* error) {
  const std::string path = SheetPath(folder, table);
  auto text = ReadText(path, error);
  if (!text) return std::nullopt;
  auto plain = TableSourceReader::Convert(*TableSchema::Find(table), *text, path, error);
  if (!plain) return std::nullopt;
  Engine::BinaryReader reader(std::move(*plain));
  std::vector<Record> rows;
  while (!reader.AtEnd()) {
    Record row;
    row.ReadFromStream(reader, nullptr);
    if (reader.Failed()) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string LevelPath(const std::string& folder, uint16_t id) {
  return (fs::path(folder) / (Id(id) + ".bytes")).string();
}

// The move count of the file's stored solution; none without a readable
// file or a solution.
std::optional<int> StoredLength(const std::string& path) {
  // The reason is kept local and dropped: a level without a usable file is skipped and reported by
  // Run, and does not end the whole run.
  std::string error;
  auto bytes = Engine::BinaryReader::ReadFileBytes(path, &error);
  if (!bytes) return std::nullopt;
  Engine::BinaryReader reader(std::move(*bytes));
  DataOfBoard::BoardData board;
  if (!board.ReadFromStream(reader, &error) || !board.mBoardMoves || board.mBoardMoves->Count() == 0) {
    return std::nullopt;
  }
  return static_cast<int>(board.mBoardMoves->Count());
}

bool SameKind(const LevelData& a, const LevelData& b) {
  // Files may change places only between levels whose records agree here, because the records stay
  // where they are and must still describe the board they get. The block types are compared in
  // their expanded form, so two spellings that expand to the same string count as equal.
  return a.mRow == b.mRow && a.mCol == b.mCol && a.mBoardType == b.mBoardType &&
         DataOfBoard::BoardData::GetCanUseBlockTypeStringFromLevelData(a.mUseBlockTyps) ==
             DataOfBoard::BoardData::GetCanUseBlockTypeStringFromLevelData(b.mUseBlockTyps);
}

// Level ids per category, ascending, categories in order of first appearance.
std::vector<std::vector<uint16_t>> CategoryLevels(const std::vector<PackData>& packs) {
  // The map sorts its keys by category id, so the order of first appearance has to be kept
  // separately.
  std::vector<uint16_t> order;
  std::map<uint16_t, std::vector<uint16_t>> levels;
  for (const PackData& pack : packs) {
    if (!levels.count(pack.mCategoryID)) order.push_back(pack.mCategoryID);
    auto& ids = levels[pack.mCategoryID];
    // The counter is an int because a 16-bit one would wrap to 0 after 65535 and the loop would
    // not end for a pack that reaches that id.
    for (int id = pack.mLevelStartID; id <= pack.mLevelEndID; ++id) ids.push_back(static_cast<uint16_t>(id));
  }
  std::vector<std::vector<uint16_t>> result;
  for (uint16_t category : order) {
    auto& ids = levels[category];
    std::sort(ids.begin(), ids.end());
    result.push_back(std::move(ids));
  }
  return result;
}

}  // namespace

std::optional<LevelMoveSync::Report> LevelMoveSync::Run(const Options& options, std::string* error) {
  auto levels = ReadRows<LevelData>(options.mSheetFolder, "Level", error);
  if (!levels) return std::nullopt;
  auto packs = ReadRows<PackData>(options.mSheetFolder, "Pack", error);
  if (!packs) return std::nullopt;

  Report report;
  std::map<uint16_t, const LevelData*> records;
  std::map<uint16_t, int> lengths;
  std::vector<int> skipped;
  for (const LevelData& level : *levels) {
    // The pointers lead into the levels vector, which must not grow or be reordered while records
    // is in use.
    records[level.mID] = &level;
    if (auto length = StoredLength(LevelPath(options.mLevelFolder, level.mID))) {
      lengths[level.mID] = *length;
    } else {
      skipped.push_back(level.mID);
    }
  }
  // Describe expects ascending ids, while the sheet may list its rows in another order.
  std::sort(skipped.begin(), skipped.end());
  for (const std::string& run : LevelIdRuns::Describe(skipped)) {
    report.mSkipped.push_back(run + ": no level file with a stored solution; the rows stay");
  }

  for (const std::vector<uint16_t>& ids : CategoryLevels(*packs)) {
    // Cuts the category into runs that are sorted separately. Since end starts one past begin,
    // each turn moves on by at least one level.
    for (size_t begin = 0; begin < ids.size();) {
      size_t end = begin + 1;
      auto usable = [&](uint16_t id) { return records.count(id) && lengths.count(id); };
      // A level without a record or a length forms a run of its own, which is already sorted and
      // so is left alone.
      if (usable(ids[begin])) {
        // A run breaks at a gap in the ids, at a level that is not usable and at one whose record
        // differs in kind from the run's first.
        while (end < ids.size() && ids[end] == ids[end - 1] + 1 && usable(ids[end]) &&
               SameKind(*records[ids[begin]], *records[ids[end]])) {
          ++end;
        }
      }
      std::vector<uint16_t> run(ids.begin() + static_cast<std::ptrdiff_t>(begin),
                                ids.begin() + static_cast<std::ptrdiff_t>(end));
      begin = end;
      std::vector<uint16_t> sorted = run;
      // Equal lengths keep their order, so files do not change places without need and a second
      // run finds nothing to move. The lookup with [] would add a zero length for an unknown id;
      // that cannot happen, as runs of two or more hold only usable ids and a single id is not
      // compared.
      std::stable_sort(sorted.begin(), sorted.end(), [&](uint16_t a, uint16_t b) { return lengths[a] < lengths[b]; });
      if (sorted == run) continue;

      // The whole run is read into memory before the first write, because a write replaces a file
      // whose content another level may still need.
      std::map<uint16_t, std::vector<uint8_t>> files;
      for (uint16_t id : run) {
        auto bytes = Engine::BinaryReader::ReadFileBytes(LevelPath(options.mLevelFolder, id), error);
        if (!bytes) return std::nullopt;
        files[id] = std::move(*bytes);
      }
      // The loop overwrites lengths as it goes, so the old values are read from a copy. With
      // levels 4, 5, 6 of lengths 9, 5, 7, sorted is 5, 6, 4: level 4 gets the file of 5, level 5
      // that of 6 and level 6 that of 4, and the lengths become 5, 7, 9.
      std::map<uint16_t, int> before = lengths;
      int moved = 0;
      for (size_t i = 0; i < run.size(); ++i) {
        if (sorted[i] == run[i]) continue;
        ++moved;
        // Done in a dry run too, so that the counts reported below are those a real run would
        // give.
        lengths[run[i]] = before[sorted[i]];
        const std::vector<uint8_t>& bytes = files[sorted[i]];
        if (!options.mDryRun && !Engine::BinaryWriter::WriteFileAtomically(LevelPath(options.mLevelFolder, run[i]),
                                                                           bytes.data(), bytes.size(), error)) {
          return std::nullopt;
        }
      }
      report.mChanges.push_back("levels " + Id(run.front()) + "-" + Id(run.back()) + ": " + Id(moved) +
                                " files put in order of solution length");
    }
  }

  // Each id in lengths was put there together with its record, so the lookup in records finds a
  // row.
  for (const auto& [id, length] : lengths) {
    if (records[id]->mUnlockMoveCnt != length) {
      report.mChanges.push_back("level " + Id(id) + ": mUnlockMoveCnt " + Id(records[id]->mUnlockMoveCnt) + " -> " +
                                Id(length));
    }
  }
  const std::string sheetPath = SheetPath(options.mSheetFolder, "Level");
  auto sheet = ReadText(sheetPath, error);
  if (!sheet) return std::nullopt;
  // Works on the sheet's own text and not on the rows read above, so the other columns and the
  // line endings come through unchanged.
  auto rewritten = RewriteMoveCounts(*sheet, lengths, error);
  if (!rewritten) return std::nullopt;
  // A sheet whose counts are already right is not written again.
  if (!options.mDryRun && *rewritten != *sheet &&
      !Engine::BinaryWriter::WriteFileAtomically(sheetPath, rewritten->data(), rewritten->size(), error)) {
    return std::nullopt;
  }
  return report;
}

std::optional<std::string> LevelMoveSync::RewriteMoveCounts(std::string_view sheet,
                                                            const std::map<uint16_t, int>& lengths,
                                                            std::string* error) {
  // Goes through the sheet line by line and copies each as it stands, unless it is a data row
  // whose id has a known length; such a row is put together again with only the count field
  // changed.
  std::string out;
  std::optional<size_t> idColumn, countColumn;
  bool header = true;
  for (size_t at = 0; at < sheet.size();) {
    size_t next = sheet.find('\n', at);
    // The line keeps its newline, and a last line without one runs to the end of the sheet.
    next = next == std::string_view::npos ? sheet.size() : next + 1;
    std::string_view line = sheet.substr(at, next - at);
    at = next;
    // The line's own ending, kept as it was.
    size_t bodyLength = line.size();
    while (bodyLength > 0 && (line[bodyLength - 1] == '\n' || line[bodyLength - 1] == '\r')) --bodyLength;
    const std::string_view ending = line.substr(bodyLength);
    std::string body(line.substr(0, bodyLength));

    std::vector<std::string> fields;
    // A tab at the end of a line yields an empty last field, so joining the fields again gives
    // back the same number of columns.
    for (size_t from = 0;;) {
      size_t tab = body.find('\t', from);
      fields.push_back(body.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    // Tested before the header, so blank lines at the top are not taken for it.
    if (body.empty()) {
      out += line;
      continue;
    }
    if (header) {
      header = false;
      for (size_t i = 0; i < fields.size(); ++i) {
        // A UTF-8 byte order mark would otherwise stick to the first column's name and hide mID.
        // It is removed for the comparison only; the header line is copied whole.
        std::string name = i == 0 && fields[i].starts_with("\xEF\xBB\xBF") ? fields[i].substr(3) : fields[i];
        if (name == "mID") idColumn = i;
        if (name == "mUnlockMoveCnt") countColumn = i;
      }
      if (!idColumn || !countColumn) {
        if (error) *error = "the level sheet's header names no mID and mUnlockMoveCnt columns";
        return std::nullopt;
      }
      out += line;
      continue;
    }
    // A row too short to hold both columns is copied as it is, which also keeps the indexing below
    // in range.
    if (fields.size() <= std::max(*idColumn, *countColumn)) {
      out += line;
      continue;
    }
    int id = -1;
    const std::string& idText = fields[*idColumn];
    // Text that does not begin with a number, or whose number does not fit an int, leaves id at
    // -1, and the row is copied unchanged.
    std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // The range is tested before the cast, since 65537 would otherwise turn into 1 and change the
    // row with the count of level 1.
    auto length = id >= 0 && id <= 0xFFFF ? lengths.find(static_cast<uint16_t>(id)) : lengths.end();
    if (length == lengths.end()) {
      out += line;
      continue;
    }
    fields[*countColumn] = Id(length->second);
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "\t" : "") + fields[i];
    out += ending;
  }
  return out;
}
