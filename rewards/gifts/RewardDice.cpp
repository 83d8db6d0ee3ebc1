/*
 * Draws from one generator, seeded on first use, unless sOverride supplies the number.
 */
#include "rewards/gifts/RewardDice.h"

#include <random>

std::function<int(int, int)> RewardDice::sOverride;

int RewardDice::Roll(int low, int high) {
  if (sOverride) return sOverride(low, high);
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(low, high)(random);
}
