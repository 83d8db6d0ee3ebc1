#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Object;
}

// What a resource path names: a prefab registered in code, or a file under
// the resource root ("Levels/12" is Levels/12.bytes there), read whole.
class Resource {
 public:
  enum class EKind { Prefab, Bytes };

  EKind mKind = EKind::Bytes;
  // The path it was found under, without an extension.
  std::string mPath;
  // The file's contents (Bytes only).
  std::vector<uint8_t> mBytes;

  // A fresh copy of the prefab under parent; null for a file.
  Engine::Object* Instantiate(Engine::Object* parent = nullptr) const;
};
