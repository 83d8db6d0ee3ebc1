/*
 * Keeps sprites by name and paints missing ones on demand. Find looks among the stored sprites
 * first, then asks the painter of the name's folder and stores its answer, so later lookups share
 * one sprite until it is replaced or forgotten.
 */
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

void SpriteLibrary::RegisterTexture(const std::string& name, std::shared_ptr<Texture> texture, Sprite::Border border,
                                    float pixelsPerUnit) {
  // The texture must not be null, as it is used here without a check.
  texture->SetName(name);
  texture->Apply();
  auto sprite = Sprite::Create(std::move(texture), pixelsPerUnit);
  sprite->SetBorder(border);
  Register(name, std::move(sprite));
}

std::shared_ptr<Sprite> SpriteLibrary::Find(const std::string& name) const {
  if (auto it = mSprites.find(name); it != mSprites.end()) return it->second;
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return nullptr;
  // The folder ends at the last slash: "A/B/c" asks the painter of "A/B" for "c".
  auto painter = mPainters.find(name.substr(0, slash));
  if (painter == mPainters.end()) return nullptr;
  std::shared_ptr<Sprite> painted = painter->second(name.substr(slash + 1));
  // A null answer is not stored, so the next lookup asks the painter again.
  if (!painted) return nullptr;
  painted->SetName(name);
  mSprites[name] = painted;
  return painted;
}

void SpriteLibrary::AddPainter(const std::string& folder, Painter painter) { mPainters[folder] = std::move(painter); }

void SpriteLibrary::ForgetPainted(const std::string& folder) {
  const std::string prefix = folder + "/";
  // The map is sorted, so names with the prefix lie together from lower_bound on. Sprites still
  // held elsewhere survive the erase.
  for (auto it = mSprites.lower_bound(prefix); it != mSprites.end() && it->first.starts_with(prefix);) {
    it = mSprites.erase(it);
  }
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(mSprites.size());
  for (const auto& [name, sprite] : mSprites) names.push_back(name);
  return names;
}

}  // namespace Engine
