/*
 * Reads a sheet line by line and appends each row's cells straight to one binary writer, guided by
 * the table's schema. The first line that is not blank must be the header; each later one is
 * checked for its number of cells, written field by field, and has its id compared with those seen
 * before. The first fault ends the conversion, and the bytes written so far are dropped with the
 * writer. Records follow one another without a separator, so the number and order of the fields
 * written must match the schema exactly.
 */
#include "authoring/sheets/TableSourceReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "engine/io/BinaryWriter.h"

namespace {

using Field = TableSchema::Field;
using EFieldType = TableSchema::EFieldType;

// Keeps empty cells, so that later cells stay in their columns: "a", two tabs and "b" give three
// cells, and a tab at the end gives a last empty one. The cells are views into the line and live
// no longer than its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> cells;
  for (size_t start = 0;;) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

// Accepts a cell only when the number fills it: "12" parses, while "12a", " 12", "+12" and an
// empty cell do not. It serves floats as well, where "whole" refers to the cell and not to the
// number.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view cell) {
  Number value{};
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (ec != std::errc() || end != cell.data() + cell.size() || cell.empty()) return std::nullopt;
  return value;
}

// Appends one cell as its field's binary form; the reason when it does not fit.
std::optional<std::string> WriteCell(Engine::BinaryWriter& w, EFieldType type, std::string_view cell) {
  const std::string quoted = "'" + std::string(cell) + "'";
  switch (type) {
    case EFieldType::U16:
    case EFieldType::I32: {
      // Parsed wider than either field type, so that 70000 in a U16 field is reported with the
      // range 0 to 65535 instead of being cut to 4464.
      auto value = ParseWhole<long long>(cell);
      if (!value) return quoted + " is not a whole number";
      const bool u16 = type == EFieldType::U16;
      const long long low = u16 ? 0 : std::numeric_limits<int32_t>::min();
      const long long high = u16 ? 65535 : std::numeric_limits<int32_t>::max();
      if (*value < low || *value > high) {
        return quoted + " does not fit in " + (u16 ? "16" : "32") + " bits (" + std::to_string(low) + " to " +
               std::to_string(high) + ")";
      }
      if (u16) {
        w.WriteUInt16(static_cast<uint16_t>(*value));
      } else {
        w.WriteInt32(static_cast<int32_t>(*value));
      }
      return std::nullopt;
    }
    case EFieldType::F32: {
      auto value = ParseWhole<float>(cell);
      // from_chars also accepts "inf" and "nan", which the finite test turns away; a value too
      // large for a float, such as 1e50, already fails to parse.
      if (!value || !std::isfinite(*value)) return quoted + " is not a finite 32-bit number";
      w.WriteSingle(*value);
      return std::nullopt;
    }
    case EFieldType::Bool:
      if (cell == "1" || cell == "true" || cell == "TRUE" || cell == "True") {
        w.WriteBoolean(true);
      } else if (cell == "0" || cell == "false" || cell == "FALSE" || cell == "False") {
        w.WriteBoolean(false);
      } else {
        return quoted + " is not 0, 1, true or false";
      }
      return std::nullopt;
    case EFieldType::String:
    // The text is passed on as it stands, spaces and quotation marks included.
    case EFieldType::StringList: w.WriteString(cell); return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> TableSourceReader::Convert(const TableSchema& table, std::string_view text,
                                                                const std::string& fileName, std::string* error) {
  auto fail = [&](size_t line, const std::string& why) -> std::optional<std::vector<uint8_t>> {
    if (error) *error = fileName + ":" + std::to_string(line) + ": " + why;
    return std::nullopt;
  };
  // Left in place, the mark would count as part of the first column name and the header comparison
  // would fail.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some spreadsheets write

  // The number of cells each row must have: 6 for Level, but 2 for Strings, whose third field is
  // the list.
  const size_t fixed = table.mFields.size() - (table.EndsInList() ? 1 : 0);
  Engine::BinaryWriter w;
  std::map<long long, size_t> idLines;
  bool header = true;
  size_t lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line end. Adding 1 to npos would wrap to 0, remove nothing and
    // repeat that line forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank lines are skipped, so that the line named in an error is the one an
    // editor shows.
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    std::vector<std::string_view> cells = SplitTabs(line);

    if (header) {
      std::string expected;
      for (const Field& field : table.mFields) expected += (expected.empty() ? "" : "\t") + field.name;
      // The whole line is compared, so a renamed, reordered or extra column stops the conversion
      // before values can land in the wrong fields.
      if (line != expected) return fail(lineNumber, "the header row must name the fields " + expected);
      header = false;
      continue;
    }
    // The number of cells is also the index of the first missing field: a Level row with 4 cells
    // reports mCol.
    if (cells.size() < fixed) return fail(lineNumber, "field " + table.mFields[cells.size()].name + ": missing");
    if (!table.EndsInList() && cells.size() > fixed) {
      return fail(lineNumber, "field " + std::to_string(fixed + 1) + ": the table has only " + std::to_string(fixed) +
                                  " fields");
    }
    for (size_t i = 0; i < fixed; ++i) {
      const Field& field = table.mFields[i];
      if (auto why = WriteCell(w, field.type, cells[i])) return fail(lineNumber, "field " + field.name + ": " + *why);
      if (i == 0) {  // every table's first field is its u16 id, parsed just above
        long long id = *ParseWhole<long long>(cells[0]);
        // Ids are compared as numbers, so "7" and "007" clash. The stored line number lets the
        // message point to the earlier row.
        auto [it, added] = idLines.emplace(id, lineNumber);
        if (!added) {
          return fail(lineNumber, "field " + field.name + ": id " + std::to_string(id) + " is already on line " +
                                      std::to_string(it->second));
        }
      }
    }
    if (table.EndsInList()) {
      // A Strings row with 4 cells has 2 texts. A row that ends after its fixed fields has an
      // empty list, which is allowed.
      const size_t count = cells.size() - fixed;
      if (count > table.mMaxListCount) {
        return fail(lineNumber, "field " + table.mFields.back().name + ": " + std::to_string(count) +
                                    " texts, at most " + std::to_string(table.mMaxListCount));
      }
      // The count goes ahead of the texts because the decoder reads it first. The cast loses
      // nothing as long as mMaxListCount stays within 65535.
      w.WriteUInt16(static_cast<uint16_t>(count));
      // The result can be ignored because WriteCell has no failing path for strings.
      for (size_t i = fixed; i < cells.size(); ++i) WriteCell(w, EFieldType::String, cells[i]);
    }
  }
  if (header) return fail(lineNumber == 0 ? 1 : lineNumber, "no header row");
  return w.TakeBytes();
}
