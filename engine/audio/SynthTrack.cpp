/*
 * Adds shaped waves and noise to one float buffer and converts it to 16-bit samples. Note, Sweep
 * and Noise turn seconds into sample positions, add to what is there and stop at the buffer's end.
 * Render scales the whole mix by its loudest sample, so volumes matter only relative to each other
 * within a track. Sweep uses Wave and Envelope, while Note computes the same shape step by step;
 * the weights and the attack and release times therefore stand in two places and must change
 * together.
 */
#include "engine/audio/SynthTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Wave(Timbre timbre, float phase) {
  switch (timbre) {
    case Timbre::Bell:
      // Ratios that are not whole numbers make the tone metallic, unlike the harmonic partials of
      // the other timbres.
      return std::sin(phase) + 0.35f * std::sin(2.76f * phase) + 0.15f * std::sin(5.4f * phase);
    case Timbre::Pluck:
      return std::sin(phase) + 0.5f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase);
    case Timbre::Soft:
      return std::sin(phase) + 0.12f * std::sin(2 * phase);
    case Timbre::Bass:
      return std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase);
    case Timbre::Sine:
      break;
  }
  return std::sin(phase);
}

// Decay speed per timbre: bells and plucks ring out, soft pads hold.
float DecayRate(Timbre timbre) {
  // Rates per second for exp(-rate × t): a bell falls to half in about 0.2 s, a soft note in about
  // 0.58 s.
  switch (timbre) {
    case Timbre::Bell: return 3.5f;
    case Timbre::Pluck: return 6.0f;
    case Timbre::Soft: return 1.2f;
    case Timbre::Bass: return 2.5f;
    case Timbre::Sine: break;
  }
  return 4.0f;
}

float Envelope(float t, float duration, float decay) {
  constexpr float kAttack = 0.006f, kRelease = 0.04f;
  float e = std::exp(-decay * t);
  // The ramps from and to zero prevent clicks. In a sound shorter than 46 ms they overlap and
  // multiply.
  if (t < kAttack) e *= t / kAttack;
  if (t > duration - kRelease) e *= std::max(0.0f, (duration - t) / kRelease);
  return e;
}

}  // namespace

SynthTrack::SynthTrack(float seconds) : mMix(static_cast<size_t>(seconds * kRate), 0.0f) {}

// Note 69 is 440 Hz and 12 semitones double it, so 81 gives 880 Hz.
float SynthTrack::Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// The partials of a timbre: multiples of the frequency and their weights, as
// Wave sums them.
struct Partials {
  // The defaults describe a pure sine, which is what Timbre::Sine gets.
  int count = 1;
  double ratio[3] = {1, 0, 0};
  float weight[3] = {1, 0, 0};
};

Partials PartialsOf(Timbre timbre) {
  switch (timbre) {
    case Timbre::Bell: return {3, {1, 2.76, 5.4}, {1, 0.35f, 0.15f}};
    case Timbre::Pluck: return {3, {1, 2, 3}, {1, 0.5f, 0.2f}};
    case Timbre::Soft: return {2, {1, 2, 0}, {1, 0.12f, 0}};
    case Timbre::Bass: return {3, {1, 2, 3}, {1, 0.3f, 0.1f}};
    case Timbre::Sine: break;
  }
  return {};
}

// Music holds thousands of notes, so a note turns its partials by a fixed
// rotation per sample and decays by a fixed factor per sample instead of
// calling sin and exp for every sample; in double precision the result
// matches Wave × Envelope to far below the 16-bit output's step.
void SynthTrack::Note(float start, float frequency, float duration, float volume, Timbre timbre) {
  // A note running past the end is shortened, so it still fades out.
  duration = std::min(duration, static_cast<float>(mMix.size()) / kRate - start);
  // `start` must lie inside the track: past its end the duration would be negative, which cannot
  // be converted to a size_t.
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(duration * kRate);
  const Partials partials = PartialsOf(timbre);
  double s[3], c[3], rs[3], rc[3];
  for (int k = 0; k < partials.count; ++k) {
    // The angle a partial turns in one sample, about 0.063 radians at 440 Hz.
    const double step = 2.0 * std::numbers::pi * frequency * partials.ratio[k] / kRate;
    s[k] = 0;
    c[k] = 1;
    rs[k] = std::sin(step);
    rc[k] = std::cos(step);
  }
  constexpr float kAttack = 0.006f, kRelease = 0.04f;
  // Multiplied in once per sample, so after one second a bell is at exp(-3.5), about 0.03.
  const double fall = std::exp(-static_cast<double>(DecayRate(timbre)) / kRate);
  double decayed = 1;
  for (size_t i = 0; i < count && first + i < mMix.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    double wave = 0;
    for (int k = 0; k < partials.count; ++k) {
      wave += partials.weight[k] * s[k];
      // The angle-addition formulas for sine and cosine. The new sine waits in `ns` because the
      // cosine's update still needs the old one.
      const double ns = s[k] * rc[k] + c[k] * rs[k];
      c[k] = c[k] * rc[k] - s[k] * rs[k];
      s[k] = ns;
    }
    float e = static_cast<float>(decayed);
    if (t < kAttack) e *= t / kAttack;
    if (t > duration - kRelease) e *= std::max(0.0f, (duration - t) / kRelease);
    decayed *= fall;
    mMix[first + i] += volume * e * static_cast<float>(wave);
  }
}

void SynthTrack::Sweep(float start, float fromHz, float toHz, float duration, float volume) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(duration * kRate);
  float phase = 0;
  for (size_t i = 0; i < count && first + i < mMix.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float f = fromHz + (toHz - fromHz) * (t / duration);
    // The phase is summed from the momentary frequency. Using f × t instead would overshoot: a
    // sweep from 420 to 880 Hz would end sounding at 1340 Hz.
    phase += kTwoPi * f / kRate;
    mMix[first + i] += volume * Envelope(t, duration, 2.0f) * Wave(Timbre::Soft, phase);
  }
}

void SynthTrack::Noise(float start, float duration, float volume, float brightness) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(duration * kRate);
  uint32_t state = 0x9E3779B9u;  // fixed seed: the same sound every start
  float low = 0;
  // The share of the way `low` moves towards each new random value: 1 passes the noise unchanged,
  // small values smooth it. The lower bound keeps brightness 0 from giving silence.
  const float k = std::clamp(brightness, 0.01f, 1.0f);
  for (size_t i = 0; i < count && first + i < mMix.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and are mapped to -1 up to just below 1.
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    low += k * (white - low);
    const float t = static_cast<float>(i) / kRate;
    // Half a sine wave: silent at both ends and loudest in the middle.
    const float shape = std::sin(std::numbers::pi_v<float> * t / duration);
    mMix[first + i] += volume * shape * low;
  }
}

std::shared_ptr<AudioClip> SynthTrack::Render(const std::string& name, float peak) const {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  // Starts above zero so that a silent track does not divide by zero.
  float loudest = 0.0001f;
  for (float s : mMix) loudest = std::max(loudest, std::abs(s));
  const float gain = 1.0f / loudest;
  // The loudest sample reaches tanh as 1, so dividing by tanh(1) brings it out at exactly `peak`.
  // Quieter ones are lifted: half the loudest comes out at about 0.61 of the peak.
  const float norm = peak / std::tanh(1.0f);
  clip->samples.reserve(mMix.size());
  for (float s : mMix) {
    const float v = std::tanh(s * gain) * norm;
    clip->samples.push_back(static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  }
  return clip;
}

}  // namespace Engine
