#pragma once

namespace Engine {
class Object;
}

class OnlineTimeRewardMgr;

// The designer of the online-time gifts: a canvas over the scenes (under
// the tips) with the floating button, the dimming layer, the gift box panel
// and the gift panel, and the manager wired to them. Built under the
// keep-alive object, so it lives for the whole run.
class OnlineTimeRewardPrefab {
 public:
  static constexpr int kSortingOrder = 60;
  static constexpr int kGiftboxCount = 3;
  static OnlineTimeRewardMgr* Create(Engine::Object* parent);
};
