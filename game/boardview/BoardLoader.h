#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/BoardData.h"

// Finds the file of a level, checks the level against the static level
// table and reads it into a board. The game reads the packaged resources
// ("Levels/<id>"); the level tools read and write the development folder.
//
// The view loaders also build the board view that shows the level.
class Board;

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

  // A board view of the level's size showing it, or null (logged) when the
  // level cannot be read or the view cannot be made. From the development
  // folder the board always appears without the animation.
  static Board* LoadBoardFromResources(uint16_t levelID, bool showWithAnimation);
  static Board* LoadBoardFromFile(uint16_t levelID);
};
