#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;

// Prefabs are registered in code under resource paths
// ("Prefabs/Boards/Board_6"). A factory builds one fresh copy of the tree and
// returns its root; Object::Instantiate runs it as a construction, so the
// copy's components are created (and shown) only once it is complete.
// Registering a path again replaces its factory. Main thread only.
class PrefabRegistry {
 public:
  using Factory = std::function<Object*()>;

  static void Register(std::string path, Factory factory);
  static void Unregister(std::string_view path);
  static bool Exists(std::string_view path);
  // The factory, or null.
  static const Factory* Find(std::string_view path);
};

}  // namespace Engine
