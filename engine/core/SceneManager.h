#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace Engine {

class World;

// Scenes by name. A scene is a builder function that creates the scene's
// objects and sets their designer fields; it is the scene's designer.
//
// LoadScene takes effect at the end of the frame: every root tree that is not
// kept alive is destroyed (OnHidden, OnDestroyed), the builder runs (the new
// components are created and shown when it returns), then SceneLoaded fires
// with the new name and ActiveSceneChanged with the old and the new name. The
// components start in the next frame. When several loads are asked for in one
// frame the last one wins. An unknown name is logged and changes nothing.
//
// A load may carry an argument (what a scene is asked to show, e.g. which
// board to play): it is the active scene's until the next load, so a scene
// reads it when it starts and a reload of the same scene can pass it on.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  explicit SceneManager(World& world) : mWorld(world) {}

  // The current world's scenes.
  static SceneManager& Current();
  static void LoadScene(std::string_view name, std::any argument = {}) {
    Current().RequestLoad(name, std::move(argument));
  }

  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;
  void RequestLoad(std::string_view name, std::any argument = {});
  // Loads at once; for start-up and tests, outside a frame.
  void LoadNow(std::string_view name, std::any argument = {});
  // Carries out a pending request (the frame loop's last step).
  void RunPendingLoad();
  bool HasPendingLoad() const { return mPending.has_value(); }

  const std::string& GetActiveSceneName() const { return mActive; }
  // The argument the active scene was loaded with; empty when none.
  const std::any& GetActiveSceneArgument() const { return mActiveArgument; }

  Signal<const std::string&>& SceneLoaded() { return mSceneLoaded; }
  Signal<const std::string&, const std::string&>& ActiveSceneChanged() { return mActiveSceneChanged; }

 private:
  const Builder* Find(std::string_view name) const;
  void Load(const std::string& name, std::any argument);

  World& mWorld;
  std::map<std::string, Builder, std::less<>> mBuilders;
  std::optional<std::string> mPending;
  std::any mPendingArgument;
  std::string mActive;
  std::any mActiveArgument;
  Signal<const std::string&> mSceneLoaded;
  Signal<const std::string&, const std::string&> mActiveSceneChanged;
};

}  // namespace Engine
