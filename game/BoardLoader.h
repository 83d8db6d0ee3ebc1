#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/BoardData.h"

// Finds the file of a level, checks the level against the static level
// table and reads it into a board. The game reads the packaged resources
// ("Levels/<id>"); the level tools read and write the development folder.
//
// The loaders that also build the board's view come with the view.
class BoardLoader {
 public:
  static constexpr const char* kResourceFolder = "Levels";
  static constexpr const char* kDevelopmentFolder = "Assets/Resources/Levels/";

  // "Assets/Resources/Levels/<id>.bytes", relative to the working directory.
  static std::string LevelFilePath(uint16_t levelID);

  // Null when the level has no file, is not in the level table or its file is
  // unreadable; each case is logged.
  static std::unique_ptr<DataOfBoard::BoardData> LoadBoardDataFromResources(uint16_t levelID);
  static std::unique_ptr<DataOfBoard::BoardData> LoadBoardDataFromFile(uint16_t levelID);
};
