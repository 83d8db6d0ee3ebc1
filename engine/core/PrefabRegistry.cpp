/*
 * Keeps prefab factories in one process-wide map keyed by path, which registration writes and both
 * lookups read through Factories().
 */
#include "engine/core/PrefabRegistry.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string, PrefabRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, PrefabRegistry::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

void PrefabRegistry::Register(std::string path, Factory factory) { Factories()[std::move(path)] = std::move(factory); }

void PrefabRegistry::Unregister(std::string_view path) {
  auto found = Factories().find(path);
  if (found != Factories().end()) Factories().erase(found);
}

bool PrefabRegistry::Exists(std::string_view path) { return Find(path) != nullptr; }

const PrefabRegistry::Factory* PrefabRegistry::Find(std::string_view path) {
  auto found = Factories().find(path);
  // The pointer aims into a map node: other registrations leave it valid, but unregistering this
  // path makes it dangle.
  return found == Factories().end() ? nullptr : &found->second;
}

}  // namespace Engine
