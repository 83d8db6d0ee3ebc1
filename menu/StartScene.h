#pragma once

// The designer of the scene "Start": the long-lived services (GlobalObjs,
// with the fade transition under it) and the logo, then on to the award.
class StartScene {
 public:
  static constexpr const char* kName = "Start";
  static void Build();
};
