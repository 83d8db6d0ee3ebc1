#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// Sprites registered under resource names ("Sprites/Blocks/H_2"), so scenes
// and resource lookups find the painted art by the same paths they would use
// for files.
class SpriteLibrary {
 public:
  // The process-wide library the start-up fills and resource lookups read.
  static SpriteLibrary& Shared();

  // Replaces a sprite registered under the same name.
  void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
  // Null when nothing is registered under the name.
  std::shared_ptr<Sprite> Find(const std::string& name) const;
  bool Contains(const std::string& name) const { return mSprites.count(name) != 0; }
  std::vector<std::string> Names() const;
  size_t Count() const { return mSprites.size(); }

 private:
  std::map<std::string, std::shared_ptr<Sprite>> mSprites;
};

}  // namespace Engine
