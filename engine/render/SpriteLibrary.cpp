#include "engine/render/SpriteLibrary.h"

namespace Engine {

SpriteLibrary& SpriteLibrary::Shared() {
  static SpriteLibrary library;
  return library;
}

void SpriteLibrary::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
  if (sprite) sprite->SetName(name);
  mSprites[name] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteLibrary::Find(const std::string& name) const {
  auto it = mSprites.find(name);
  return it == mSprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(mSprites.size());
  for (const auto& [name, sprite] : mSprites) names.push_back(name);
  return names;
}

}  // namespace Engine
