#pragma once

namespace Engine {
class Object;
}

// The long-lived services that deal with the player, for the keep-alive
// object of the scene "Start":
//   GlobalObjs::Create({PlayerServices::Install});
// The analytics facade comes first, so it is there when the progress store
// reports its first use of a hint item.
class PlayerServices {
 public:
  static void Install(Engine::Object& globalObjs);
};
