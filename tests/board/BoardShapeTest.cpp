/*
 * Separates what can be read from what can be played. Malformed levels are parsed from raw bytes,
 * which must succeed, and PlayProblem then has to name the expected fault; sound boards built from
 * text must give an empty string.
 */
#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "engine/io/BinaryReader.h"
#include "tests/board/BoardRows.h"
#include "tests/board/RawLevel.h"

using namespace DataOfBoard;

namespace {

BoardData Read(const std::string& bytes) {
  BoardData board;
  Engine::BinaryReader reader(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  // A level that fails to parse would leave an empty board and a misleading problem text, so the
  // read is checked first.
  EXPECT_TRUE(board.ReadFromStream(reader));
  return board;
}

}  // namespace

TEST(BoardShape, NamesWhatNoGameCanHold) {
  for (const MalformedLevel& level : MalformedLevels()) {
    const std::string problem = Read(level.bytes).PlayProblem();
    EXPECT_EQ(problem, level.problem) << level.name;
  }
}

TEST(BoardShape, EverySizeAndBlockTypeOfAGameIsSound) {
  const std::vector<std::vector<std::string>> boards = {
      {"A....", "A.BBB", "RR..C", "DDDDC", "EE..."},
      {"......", "..A...", "RRA.BB", "CC.DD.", "...DD.", "......"},
      {".......", ".......", "...A...", "RR.A...", "...A...", ".......", "......."},
      {"........", "........", "........", "RR......", "........", "........", "........", "AAAA...."},
  };
  for (const auto& rows : boards) {
    auto board = BoardFromRows(rows);
    EXPECT_EQ(board->PlayProblem(), "") << rows.size();
  }
  // Only play needs the red block; a board being edited may lack it.
  const auto noRed = Read(MalformedLevels()[4].bytes);
  EXPECT_EQ(noRed.ShapeProblem(), "");
  EXPECT_EQ(noRed.PlayProblem(), "the board has no red block");
}
