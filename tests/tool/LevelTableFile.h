#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/DesCbcStream.h"
#include "data/tables/FileDes.h"
#include "engine/io/BinaryWriter.h"

// One row of a level table written by a test.
struct LevelRow {
  uint16_t id;
  int moves;
  int size;
  std::string types;
};

// Writes the rows as the encrypted level table Assets/Resources/Xml/Level.bytes
// under the working directory.
inline bool WriteLevelTable(const std::vector<LevelRow>& rows) {
  Engine::BinaryWriter plain;
  for (const LevelRow& row : rows) {
    plain.WriteUInt16(row.id);
    plain.WriteUInt16(static_cast<uint16_t>(row.size - 5));
    plain.WriteInt32(row.moves);
    plain.WriteInt32(row.size);
    plain.WriteInt32(row.size);
    plain.WriteString(row.types);
  }
  std::string error;
  const std::vector<uint8_t> cipher = DesCbcStream::Encrypt(FileDes::sKey, FileDes::sIV, plain.Bytes(), &error);
  std::filesystem::create_directories("Assets/Resources/Xml");
  return !cipher.empty() && Engine::BinaryWriter::WriteFileAtomically("Assets/Resources/Xml/Level.bytes", cipher.data(),
                                                                      cipher.size(), &error);
}
