/*
 * Composes every clip from notes, sweeps and noise bursts on a SynthTrack and renders it at a
 * chosen peak. The effects sit in one table of recipes that serves both the list of names and the
 * lookup, so a new entry is registered without further changes. The two tunes share Loop, which
 * lays bass, chord, arpeggio and melody over bars of four beats. SynthesizeAll makes all of them
 * and hands them to the library.
 */
#include "engine/audio/SoundSynth.h"

#include <array>
#include <functional>
#include <map>

#include "engine/audio/SynthTrack.h"

namespace Engine {
namespace {

using Recipe = std::function<std::shared_ptr<AudioClip>(const std::string&)>;

float M(int note) { return SynthTrack::Midi(note); }

// Rising notes, `gap` seconds apart, each ringing `length` seconds.
void Arpeggio(SynthTrack& t, float start, std::initializer_list<int> notes, float gap, float length, float volume,
              Timbre timbre) {
  // Notes are mixed, not cut off by the next one, so a length above the gap lets them pile up into
  // a chord.
  float at = start;
  for (int n : notes) {
    t.Note(at, M(n), length, volume, timbre);
    at += gap;
  }
}

const std::map<std::string, Recipe>& Recipes() {
  // Built on first use and then kept. Each recipe receives its own key as `n` and gives it to the
  // clip as its name.
  static const std::map<std::string, Recipe> kRecipes{
      {"ButtonClick", [](const std::string& n) {
         SynthTrack t(0.09f);
         // The pluck carries the pitch; the 15 ms noise burst over its start makes the click.
         t.Note(0, 1250, 0.07f, 1.0f, Timbre::Pluck);
         t.Noise(0, 0.015f, 0.3f, 0.6f);
         return t.Render(n, 0.45f);
       }},
      {"SwitchPage", [](const std::string& n) {
         SynthTrack t(0.2f);
         t.Sweep(0, 420, 880, 0.16f, 0.8f);
         t.Noise(0, 0.14f, 0.5f, 0.25f);
         return t.Render(n, 0.35f);
       }},
      {"BlockSlide", [](const std::string& n) {
         SynthTrack t(0.22f);
         // The very low brightness smooths the noise to a dull rub under the faint sweep.
         t.Noise(0, 0.2f, 1.0f, 0.06f);
         t.Sweep(0, 190, 250, 0.2f, 0.25f);
         return t.Render(n, 0.35f);
       }},
      {"BlockDown", [](const std::string& n) {
         SynthTrack t(0.16f);
         t.Note(0, 170, 0.14f, 1.0f, Timbre::Bass);
         t.Note(0, 520, 0.06f, 0.35f, Timbre::Pluck);
         t.Noise(0, 0.025f, 0.4f, 0.5f);
         return t.Render(n, 0.6f);
       }},
      {"BlockPutFailed", [](const std::string& n) {
         SynthTrack t(0.34f);
         t.Note(0, M(55), 0.14f, 0.8f, Timbre::Soft);
         // Five semitones lower than the first note, and started 20 ms before that one ends, so
         // the two join without a gap.
         t.Note(0.12f, M(50), 0.22f, 0.8f, Timbre::Soft);
         return t.Render(n, 0.45f);
       }},
      {"GameStart", [](const std::string& n) {
         SynthTrack t(0.8f);
         // The fourth note starts at 3 × 0.07 = 0.21 s and rings until 0.71 s, inside the 0.8 s
         // track. Keep such a margin when changing gap or length, or Note shortens the last notes.
         Arpeggio(t, 0, {72, 76, 79, 84}, 0.07f, 0.5f, 0.6f, Timbre::Bell);
         return t.Render(n, 0.5f);
       }},
      {"GameResult", [](const std::string& n) {
         SynthTrack t(0.7f);
         for (int note : {72, 76, 79}) t.Note(0, M(note), 0.65f, 0.5f, Timbre::Bell);
         return t.Render(n, 0.5f);
       }},
      {"GameWin", [](const std::string& n) {
         SynthTrack t(1.5f);
         Arpeggio(t, 0, {67, 72, 76, 79}, 0.11f, 0.35f, 0.6f, Timbre::Pluck);
         // The last plucked note starts at 0.33 s and is still ringing when the full chord enters
         // at 0.46 s.
         for (int note : {72, 76, 79, 84}) t.Note(0.46f, M(note), 1.0f, 0.45f, Timbre::Bell);
         t.Note(0.46f, M(48), 1.0f, 0.5f, Timbre::Bass);
         return t.Render(n, 0.55f);
       }},
      // Played on a pass without the best mark: a pass all the same, so it
      // rises in major like the win, but ends open, on the ninth, as a
      // question: a shorter way exists.
      {"Lose", [](const std::string& n) {
         SynthTrack t(0.95f);
         Arpeggio(t, 0, {67, 72, 76}, 0.1f, 0.3f, 0.5f, Timbre::Pluck);
         t.Note(0.32f, M(79), 0.55f, 0.45f, Timbre::Bell);
         // The ninth: 86 is 14 semitones above the C at 72. It is quieter than the G below it, so
         // it colours the ending rather than leading it.
         t.Note(0.32f, M(86), 0.5f, 0.25f, Timbre::Bell);
         t.Note(0, M(48), 0.7f, 0.3f, Timbre::Bass);
         return t.Render(n, 0.45f);
       }},
      {"StarShow1", [](const std::string& n) {
         SynthTrack t(0.6f);
         // The three star sounds climb from 88 over 91 to 96, so stars shown in turn rise in
         // pitch. A fainter note follows 30 ms later, 7 semitones higher in the first two and 4 in
         // the third.
         t.Note(0, M(88), 0.55f, 0.7f, Timbre::Bell);
         t.Note(0.03f, M(95), 0.3f, 0.25f, Timbre::Bell);
         return t.Render(n, 0.45f);
       }},
      {"StarShow2", [](const std::string& n) {
         SynthTrack t(0.6f);
         t.Note(0, M(91), 0.55f, 0.7f, Timbre::Bell);
         t.Note(0.03f, M(98), 0.3f, 0.25f, Timbre::Bell);
         return t.Render(n, 0.45f);
       }},
      {"StarShow3", [](const std::string& n) {
         SynthTrack t(0.7f);
         t.Note(0, M(96), 0.65f, 0.7f, Timbre::Bell);
         t.Note(0.03f, M(100), 0.4f, 0.3f, Timbre::Bell);
         return t.Render(n, 0.45f);
       }},
      {"CrownShow", [](const std::string& n) {
         SynthTrack t(1.2f);
         Arpeggio(t, 0, {84, 88, 91, 96, 100}, 0.05f, 0.8f, 0.45f, Timbre::Bell);
         // Quiet, bright noise adds a shimmer over the first half second of the chord.
         t.Noise(0, 0.5f, 0.08f, 0.9f);
         return t.Render(n, 0.5f);
       }},
      {"ShakePhone", [](const std::string& n) {
         SynthTrack t(0.42f);
         // Five rattles 0.07 s apart, alternating between 540 and 620 Hz; the last starts at 0.28
         // s and ends at 0.34 s.
         for (int i = 0; i < 5; ++i) {
           const float at = 0.07f * static_cast<float>(i);
           t.Noise(at, 0.05f, 0.8f, 0.45f);
           t.Note(at, i % 2 ? 620.0f : 540.0f, 0.06f, 0.3f, Timbre::Pluck);
         }
         return t.Render(n, 0.4f);
       }},
      {"GetTip", [](const std::string& n) {
         SynthTrack t(0.6f);
         t.Note(0, M(79), 0.3f, 0.6f, Timbre::Bell);
         t.Note(0.1f, M(84), 0.5f, 0.6f, Timbre::Bell);
         return t.Render(n, 0.5f);
       }},
      {"OpenBox", [](const std::string& n) {
         SynthTrack t(0.9f);
         t.Sweep(0, 300, 1100, 0.25f, 0.5f);
         // Enters 30 ms before the sweep ends, so the rise runs straight into the chord.
         for (int note : {79, 84, 88}) t.Note(0.22f, M(note), 0.65f, 0.45f, Timbre::Bell);
         return t.Render(n, 0.5f);
       }},
      {"Double", [](const std::string& n) {
         SynthTrack t(0.55f);
         t.Note(0, M(84), 0.25f, 0.6f, Timbre::Bell);
         // Twelve semitones above the first note, which is twice its frequency.
         t.Note(0.14f, M(96), 0.4f, 0.6f, Timbre::Bell);
         return t.Render(n, 0.5f);
       }},
  };
  return kRecipes;
}

struct Bar {
  int root;                 // bass note
  std::array<int, 3> chord;  // arpeggio notes
};

// Chords under an arpeggio and a bell melody; every note is released before
// the loop point so the tune loops without a seam.
std::shared_ptr<AudioClip> Loop(const std::string& name, float beat, const std::vector<Bar>& bars,
                                const std::vector<int>& melody, Timbre arpTimbre, float arpVolume) {
  const float barLength = beat * 4;
  // Exactly as long as the bars, with no room for a tail, since silence at the end would be heard
  // at each repeat. Eight bars at 0.6 s a beat make 8 × 2.4 = 19.2 s.
  SynthTrack t(barLength * static_cast<float>(bars.size()));
  for (size_t b = 0; b < bars.size(); ++b) {
    const float start = barLength * static_cast<float>(b);
    const Bar& bar = bars[b];
    // Just under two beats, so this note is released before the second bass note starts on beat 2.
    t.Note(start, M(bar.root), beat * 1.9f, 0.5f, Timbre::Bass);
    t.Note(start + beat * 2, M(bar.root), beat * 1.9f, 0.4f, Timbre::Bass);
    for (int n : bar.chord) t.Note(start, M(n), barLength * 0.97f, 0.1f, Timbre::Soft);
    for (int step = 0; step < 8; ++step) {
      // Steps 0 to 3 take chord notes 0, 1, 2, 0 and steps 4 to 7 take 1, 2, 0, 1 an octave
      // higher. The chord 60, 64, 67 thus plays 60, 64, 67, 60, 76, 79, 72, 76.
      const int note = bar.chord[static_cast<size_t>(step % 3)] + (step >= 4 ? 12 : 0);
      // Steps are half a beat apart but ring 0.9, so neighbours overlap. Step 7 would end at beat
      // 4.4, inside the next bar; in the last bar Note shortens it to the track's end.
      t.Note(start + beat * 0.5f * static_cast<float>(step), M(note), beat * 0.9f, arpVolume, arpTimbre);
    }
  }
  // The melody: one entry per half bar (0 = rest).
  for (size_t i = 0; i < melody.size(); ++i) {
    if (melody[i] == 0) continue;
    // Two entries fill a bar, so the melody may hold at most twice as many entries as there are
    // bars: 16 for 8.
    t.Note(beat * 2 * static_cast<float>(i), M(melody[i]), beat * 1.9f, 0.3f, Timbre::Bell);
  }
  return t.Render(name, 0.5f);
}

}  // namespace

const std::vector<std::string>& SoundSynth::EffectNames() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) names.push_back(name);
    return names;
  }();
  return kNames;
}

std::shared_ptr<AudioClip> SoundSynth::MakeEffect(const std::string& name) {
  auto it = Recipes().find(name);
  return it == Recipes().end() ? nullptr : it->second(name);
}

std::shared_ptr<AudioClip> SoundSynth::MakeMenuMusic() {
  // The same four bars twice; only the melody differs between the halves.
  const std::vector<Bar> bars{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}},
                              {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}};
  const std::vector<int> melody{76, 79, 76, 72, 77, 76, 74, 0, 76, 79, 81, 79, 77, 76, 74, 72};
  return Loop("Menu", 0.6f, bars, melody, Timbre::Pluck, 0.18f);
}

std::shared_ptr<AudioClip> SoundSynth::MakeGameMusic() {
  // The second half leaves the first at its last two bars, with roots 38 and 40 in place of 48 and
  // 43. The tune lasts 8 × 4 × 0.72 = 23.04 s.
  const std::vector<Bar> bars{{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
                              {45, {57, 60, 64}}, {41, {57, 60, 65}}, {38, {57, 62, 65}}, {40, {56, 59, 64}}};
  const std::vector<int> melody{72, 0, 69, 0, 72, 74, 76, 0, 72, 0, 69, 0, 74, 72, 71, 0};
  return Loop("Game", 0.72f, bars, melody, Timbre::Soft, 0.14f);
}

void SoundSynth::SynthesizeAll(AudioClipLibrary& library) {
  // The prefix belongs to the library key only; the clip's own name stays bare, such as
  // "ButtonClick".
  for (const auto& name : EffectNames()) library.Register("Sounds/" + name, MakeEffect(name));
  library.Register("Music/Menu", MakeMenuMusic());
  library.Register("Music/Game", MakeGameMusic());
}

}  // namespace Engine
