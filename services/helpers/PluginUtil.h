#pragma once

// The bridge to the device's native side for touch feedback (a 15 ms
// vibration). The desktop has no such bridge, so both calls do nothing;
// they stay so the callers read as on a phone.
class PluginUtil {
 public:
  static void InitUtil() {}
  static void TouchFeedBack() {}
};
