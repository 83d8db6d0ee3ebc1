#include "menu/PreviewSource.h"

#include "engine/render/Sprite.h"

// PREVIEW: the level preview renderer takes this place when it lands
// (PreviewCreator::CreatePreviewForLevel(levelID, false)); until then the
// icons show their frosted placeholder.
std::shared_ptr<Engine::Sprite> PreviewSource::PreviewForLevel(uint16_t levelID) {
  (void)levelID;
  return nullptr;
}
