#pragma once

namespace Engine {
class Object;
}

// The long-lived reward services, for the keep-alive object of the scene
// "Start" (after the progress store):
//   GlobalObjs::Create({PlayerServices::Install, RewardServices::Install});
// the network clock, the purchases and the online-time gifts with their
// floating button and panels, the advertising facade, the ten-level task,
// the gain effects, the effect factory and the screenshot saver.
// EnsureInstalled adds the ones the game scene needs when it was opened on
// its own (tests, the scriptable game).
class RewardServices {
 public:
  static void Install(Engine::Object& globalObjs);
  static void EnsureInstalled();

 private:
  static void AddMissing();
};
