#pragma once

// The board templates "Prefabs/Boards/Board_5" … "Board_8" and the block
// templates "Prefabs/Blocks/H_2" … "SQ_2", registered with the prefab
// factories (their pictures painted first). Safe to call again.
//
// A board template spans an inner grid of kInnerSize local units whatever
// its size, framed by four borders kBorder thick, so every board size fills
// the same place on screen.
class BoardPrefabs {
 public:
  static constexpr float kInnerSize = 5.4f;
  static constexpr float kBorder = 0.3f;

  static void RegisterAll();
};
