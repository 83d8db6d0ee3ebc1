#pragma once

#include <array>
#include <string_view>

class AwardMgr;

// The designer of the scene "Award": the dialog with the run of seven days
// on the reference canvas, the award of the day, the claim and close
// buttons, and the award manager wired to them.
class AwardScene {
 public:
  static constexpr std::string_view kName = "Award";
  // Hint items given on each day of the run.
  static constexpr std::array<int, 7> kDayAwards{1, 1, 2, 2, 3, 3, 5};

  static void Build();
  // The scene's manager, built into the current scene.
  static AwardMgr* Create();
};
