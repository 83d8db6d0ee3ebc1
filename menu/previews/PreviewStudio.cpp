/*
 * Builds a headless world holding one PreviewCreator and gets it ready to draw.
 */
#include "menu/previews/PreviewStudio.h"

#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "menu/previews/PreviewCreator.h"

PreviewStudio::PreviewStudio() : mGame(std::make_unique<Engine::HeadlessGame>()) {
  Engine::SpriteLibrary& library = Engine::SpriteLibrary::Shared();
  // One block picture stands for the whole library: if it is present, painting is skipped.
  if (!library.Contains("Sprites/Blocks/H_2")) Engine::ArtPainter::PaintAll(library);
  mGame->GetWorld().Construct([this] {
    mCreator = Engine::Object::Create("PreviewCreator")->AddComponent<PreviewCreator>();
    mCreator->m_PreviewBlockTextures = PreviewCreator::GameBlockPictures();
  });
  // Must follow the assignment of the block pictures, which it scales.
  mCreator->CreateScaledBlockTextures();
}

// Defined here because destroying the unique_ptr needs the complete HeadlessGame type.
PreviewStudio::~PreviewStudio() = default;
