#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardText.h"

// Boards for tests, written in the compact text form (see BoardText). A row
// set that is no board fails the calling test with the reason.
inline std::unique_ptr<DataOfBoard::BoardData> BoardFromRows(const std::vector<std::string>& rows) {
  std::string error;
  auto board = DataOfBoard::BoardText::FromRows(rows, &error);
  EXPECT_TRUE(board) << error << "\n" << ::testing::PrintToString(rows);
  return board;
}
