/*
 * Forwards icon requests to the live PreviewCreator without saving files.
 */
#include "menu/previews/PreviewSource.h"

#include "engine/render/Sprite.h"
#include "menu/previews/PreviewCreator.h"

std::shared_ptr<Engine::Sprite> PreviewSource::PreviewForLevel(uint16_t levelID) {
  return PreviewCreator::CreatePreviewForLevel(levelID, false);
}
