/*
 * Maps scene names to builder functions and switches between them, either at once or through a
 * single pending slot that the world drains at the end of a frame. Both routes check the name
 * first and end in Load. That destroys the old roots, records the new name and argument, runs the
 * builder, then emits the two signals.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

void LogUnknown(std::string_view name) {
  Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
}

}  // namespace

SceneManager& SceneManager::Current() { return World::Current()->Scenes(); }

void SceneManager::Register(std::string name, Builder builder) { mBuilders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return Find(name) != nullptr; }

const SceneManager::Builder* SceneManager::Find(std::string_view name) const {
  auto found = mBuilders.find(name);
  return found == mBuilders.end() ? nullptr : &found->second;
}

void SceneManager::RequestLoad(std::string_view name, std::any argument) {
  if (!Find(name)) {
    LogUnknown(name);
    return;
  }
  mPending = std::string(name);
  mPendingArgument = std::move(argument);
}

void SceneManager::LoadNow(std::string_view name, std::any argument) {
  if (!Find(name)) {
    LogUnknown(name);
    return;
  }
  mPending.reset();
  mPendingArgument.reset();
  // The name is copied because the view may point into mActive, which Load overwrites.
  Load(std::string(name), std::move(argument));
}

void SceneManager::RunPendingLoad() {
  if (!mPending) return;
  std::string name = std::move(*mPending);
  std::any argument = std::move(mPendingArgument);
  // Emptied before loading, so a RequestLoad made by the builder or a listener stays queued for
  // the next run.
  mPending.reset();
  mPendingArgument.reset();
  Load(name, std::move(argument));
}

void SceneManager::Load(const std::string& name, std::any argument) {
  mWorld.DestroyUnkeptRoots();
  std::string previous = mActive;
  mActive = name;
  mActiveArgument = std::move(argument);
  // Copied: a builder may register scenes.
  Builder builder = *Find(name);
  {
    Lifecycle::Construction construction(mWorld.GetLifecycle());
    builder();
  }
  mSceneLoaded.Emit(name);
  mActiveSceneChanged.Emit(previous, name);
}

}  // namespace Engine
