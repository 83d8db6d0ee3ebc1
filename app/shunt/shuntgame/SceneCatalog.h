#pragma once

#include <string_view>

namespace Engine {
class SceneManager;
}

// Every scene of the game executable, by name.
class SceneCatalog {
 public:
  static void RegisterAll(Engine::SceneManager& scenes);
  static bool Has(std::string_view name);
  // The long-lived services as the scene "Start" makes them (for runs that
  // open a level directly); nothing when they exist.
  static void CreateServices();
};
