#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "authoring/sheets/TableSchema.h"

// Reads a plain table back into text by its schema, for tools that show a
// table (the game reads tables through the record classes). Stops where the
// loader stops: at the end of the data, dropping a record cut short.
class TableDecoder {
 public:
  // One value per field, in the sheet's text form (a bool is 1 or 0); a list
  // field has one text per entry.
  using Record = std::vector<std::vector<std::string>>;

  struct Result {
    std::vector<Record> records;
    // Bytes after the last whole record (the start of a record cut short).
    size_t strayBytes = 0;
    // Set when a value could not be read for another reason than the end of
    // the data, or a list is longer than the table allows.
    std::string error;
  };

  static Result Decode(const TableSchema& table, const std::vector<uint8_t>& plain);
  // The text of a float as the tools print it: the shortest that reads back exactly.
  static std::string FloatText(float value);
};
