/*
 * Fills the shared sprite and audio libraries with painted pictures and synthesised sounds, behind
 * a flag that lets Prepare do the work a single time.
 */
#include "harness/GameAssets.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundSynth.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"

void GameAssets::Prepare() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  PaintAndSynthesize();
}

void GameAssets::PaintAndSynthesize() {
  Engine::ArtPainter::PaintAll(Engine::SpriteLibrary::Shared());
  Engine::SoundSynth::SynthesizeAll(Engine::AudioClipLibrary::Shared());
}
