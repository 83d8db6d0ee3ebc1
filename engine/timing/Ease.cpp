/*
 * Turns a tween's linear progress into eased progress and converts curves to and from their names.
 * EaseValue limits the input and settles both ends before Curve applies a formula. The two name
 * functions search one shared table, so they agree with each other.
 */
#include "engine/timing/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct NamedEase {
  Ease ease;
  const char* name;
};

// A new curve needs a row here as well as a case in Curve; without the row EaseName reports
// "Linear" and EaseFromName does not find it.
constexpr NamedEase kNames[] = {
    {Ease::Linear, "Linear"},     {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},     {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},   {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InExpo, "InExpo"},   {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},     {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
};

// Expects t within 0..1, as EaseValue ensures; beyond that the Circ curves would take roots of
// negative numbers.
float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The InOut curves run the In shape at half size, then its mirror image: here 0.25 gives
    // 0.125, 0.75 gives 0.875, and the halves meet at 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    // The power alone gives about 0.001 at t = 0, hence the separate case; OutExpo has the same
    // gap at 1.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
  }
  return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Pinned ends, so a tween lands exactly on its target whatever the curve.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return Curve(ease, t);
}

const char* EaseName(Ease ease) {
  for (const auto& named : kNames) {
    if (named.ease == ease) return named.name;
  }
  return "Linear";
}

// The match is exact, including case. The pointer is written without a null check when a name is
// found.
bool EaseFromName(std::string_view name, Ease* ease) {
  for (const auto& named : kNames) {
    if (name == named.name) {
      *ease = named.ease;
      return true;
    }
  }
  return false;
}

}  // namespace Engine
