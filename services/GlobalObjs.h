#pragma once

#include <functional>
#include <vector>

#include "services/sound/SoundMgr.h"

namespace Engine {
class Object;
}

// The designer of "GlobalObjs", the object of the scene "Start" that lives
// for the whole run and carries the long-lived services, so every later
// scene finds them: the event bus, the task scheduler, the sound manager
// (with the game's effect and music tables), the analytics facade and the
// progress store, the tip manager with its canvas and an event system for
// the interface of every scene. Call it from the "Start" scene's builder,
// after the clips have been synthesised into the shared library; later
// scenes must not add an event system of their own.
class GlobalObjs {
 public:
  static constexpr const char* kName = "GlobalObjs";

  // Adds services to the object, in order, after the bus, scheduler and
  // sound manager and before the tips.
  using Installer = std::function<void(Engine::Object& globalObjs)>;

  // The game's own: the analytics facade and the progress store
  // (PlayerServices::Install). Tests of other parts pass their own list.
  static const std::vector<Installer>& DefaultInstallers();
  static Engine::Object* Create(const std::vector<Installer>& installers = DefaultInstallers());
  // The live object, or null (a scene opened without passing "Start").
  static Engine::Object* Find();

  // Every effect the game plays, from "Sounds/<name>" of the shared clips.
  static std::vector<SoundMgr::SfxConfig> SfxTable();
  // The scenes with music, from "Music/Menu" and "Music/Game".
  static std::vector<SoundMgr::BgmConfig> BgmTable();
};
