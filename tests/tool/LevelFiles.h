#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "board/BoardText.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "tests/support/TempFolder.h"

// Level files for the commands that read and write them: written from board
// rows, read back whole (a file that does not read fails the test).
inline std::string WriteLevel(const TempFolder& folder, const std::string& name, const std::vector<std::string>& rows) {
  Engine::BinaryWriter bw;
  DataOfBoard::BoardText::FromRows(rows)->WriteToStream(bw);
  folder.Write(name, std::string(bw.Bytes().begin(), bw.Bytes().end()));
  return folder.File(name);
}

inline std::unique_ptr<DataOfBoard::BoardData> ReadLevel(const std::string& path) {
  auto reader = Engine::BinaryReader::FromFile(path, nullptr);
  auto board = std::make_unique<DataOfBoard::BoardData>();
  EXPECT_TRUE(reader && board->ReadFromStream(*reader));
  return board;
}
