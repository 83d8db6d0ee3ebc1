/*
 * Walks the bytes of a plain table record by record, reading each field in the order the schema
 * gives and turning it into text. Failures are mostly left to the reader and examined once per
 * record, where the end of the data is told apart from other faults. The records decoded before a
 * stop are kept in the result in both cases.
 */
#include "authoring/sheets/TableDecoder.h"

#include <charconv>

#include "engine/io/BinaryReader.h"

namespace {

using EFieldType = TableSchema::EFieldType;

std::string ReadValue(Engine::BinaryReader& r, EFieldType type) {
  switch (type) {
    case EFieldType::U16: return std::to_string(r.ReadUInt16());
    case EFieldType::I32: return std::to_string(r.ReadInt32());
    case EFieldType::F32: return TableDecoder::FloatText(r.ReadSingle());
    case EFieldType::Bool: return r.ReadBoolean() ? "1" : "0";
    case EFieldType::String:
    case EFieldType::StringList: return r.ReadString();
  }
  return {};
}

}  // namespace

std::string TableDecoder::FloatText(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is cut at the returned end. The float
  // nearest to 0.1 prints as 0.1, not as its longer exact value.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

TableDecoder::Result TableDecoder::Decode(const TableSchema& table, const std::vector<uint8_t>& plain) {
  Result result;
  Engine::BinaryReader r(plain);
  while (!r.AtEnd()) {
    const size_t start = r.Position();
    Record record;
    for (const TableSchema::Field& field : table.mFields) {
      if (field.type != EFieldType::StringList) {
        record.push_back({ReadValue(r, field.type)});
        continue;
      }
      const uint16_t count = r.ReadUInt16();
      // An oversized count is refused before its texts are read. If the count itself could not be
      // read, the check after the fields deals with it.
      if (!r.Failed() && count > table.mMaxListCount) {
        result.error = "record " + std::to_string(result.records.size() + 1) + ": " + std::to_string(count) +
                       " texts, at most " + std::to_string(table.mMaxListCount);
        return result;
      }
      std::vector<std::string> texts;
      for (uint16_t i = 0; i < count && !r.Failed(); ++i) texts.push_back(r.ReadString());
      record.push_back(std::move(texts));
    }
    if (r.Failed()) {
      if (r.FailureText() == Engine::BinaryReader::kEndOfStreamText) {
        // Counted from the start of the broken record: with 47 bytes and two whole records of 20,
        // start is 40 and 7 bytes are stray.
        result.strayBytes = plain.size() - start;
      } else {
        result.error = "record " + std::to_string(result.records.size() + 1) + ": " + r.FailureText();
      }
      return result;
    }
    result.records.push_back(std::move(record));
  }
  return result;
}
