#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/sheets/TableSchema.h"

// Turns a table's source sheet into its plain table (authoring side).
//
// The sheet is UTF-8 text separated by tabs: one header row naming the
// table's fields in file order, then one row per record. Blank lines are
// skipped. A list field (the texts of a strings row) is the rest of the row
// after the fields before it. Every fault stops the conversion with the file,
// line and field named: a wrong number of fields, a number that does not
// parse or does not fit its width, a repeated id, a list that is too long.
class TableSourceReader {
 public:
  static std::optional<std::vector<uint8_t>> Convert(const TableSchema& table, std::string_view text,
                                                     const std::string& fileName, std::string* error);
};
