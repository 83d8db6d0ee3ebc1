#pragma once

namespace Engine {
class Object;
}

// The long-lived reward services, for the keep-alive object of the scene
// "Start" (after the progress store):
//   GlobalObjs::Create({PlayerServices::Install, RewardServices::Install});
// the network clock, the purchases and the online-time gifts with their
// floating button and panels.
class RewardServices {
 public:
  static void Install(Engine::Object& globalObjs);
};
