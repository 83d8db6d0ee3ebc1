#pragma once

// The designer of the scene "Menu": the title screen and the level browser
// with their panels, run by MenuMgr.
class MenuScene {
 public:
  static constexpr const char* kName = "Menu";
  static void Build();
};
