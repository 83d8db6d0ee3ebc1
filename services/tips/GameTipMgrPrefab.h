#pragma once

namespace Engine {
class Object;
}

class GameTipMgr;

// The designer of the tips: a canvas over every other one with the three
// panels (hidden, flush with the top edge), the named icons painted by
// TipIconPainter, and the manager wired to them.
class GameTipMgrPrefab {
 public:
  static constexpr int kSortingOrder = 100;
  static GameTipMgr* Create(Engine::Object* parent);
};
