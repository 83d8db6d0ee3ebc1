#pragma once

#include <functional>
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
  // A painted picture as a sprite under the name: the texture takes the name
  // and is uploaded first.
  void RegisterTexture(const std::string& name, std::shared_ptr<Texture> texture, Sprite::Border border = {},
                       float pixelsPerUnit = 100.0f);
  // Null when nothing is registered under the name and no painter of its
  // folder makes it.
  std::shared_ptr<Sprite> Find(const std::string& name) const;

  // Pictures that are costly to paint all at start-up (texts in lettering)
  // are painted the first time a name under `folder` is looked up; the
  // painter answers null for a name it does not know. A painted sprite is
  // kept like a registered one.
  using Painter = std::function<std::shared_ptr<Sprite>(const std::string& name)>;
  void AddPainter(const std::string& folder, Painter painter);
  // Drops what the painter of the folder has painted so far, so the next
  // lookups paint anew (after the texts they show changed).
  void ForgetPainted(const std::string& folder);
  bool Contains(const std::string& name) const { return mSprites.count(name) != 0; }
  std::vector<std::string> Names() const;
  size_t Count() const { return mSprites.size(); }

 private:
  mutable std::map<std::string, std::shared_ptr<Sprite>> mSprites;
  std::map<std::string, Painter> mPainters;
};

}  // namespace Engine
