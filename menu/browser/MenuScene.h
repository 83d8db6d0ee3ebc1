#pragma once

// The designer of the scene "Menu": the title screen and the level browser
// with their panels, run by MenuMgr.
class MenuScene {
 public:
  static constexpr const char* kName = "Menu";
  // Over the floating gift button (60), under the shop (70).
  static constexpr int kDialogSortingOrder = 65;
  static void Build();
};
