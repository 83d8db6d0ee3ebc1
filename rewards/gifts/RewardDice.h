#pragma once

#include <functional>

// The chance behind the gifts: a whole number drawn uniformly between two
// bounds. Tests put their own draw in place.
class RewardDice {
 public:
  // Both bounds included.
  static int Roll(int low, int high);
  // Null: the process's own random numbers.
  static std::function<int(int low, int high)> sOverride;
};
