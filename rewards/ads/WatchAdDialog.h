#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

// A dialog offering a rewarded video, for a bonus or for going on, that
// reports whether it was watched.
class WatchAdDialog : public Engine::Component {
 public:
  enum class EType { Bonus = 0, Continue = 1 };

  static WatchAdDialog* mInstance;

  // Scene data.
  Engine::Object* m_CanvasUI = nullptr;
  Engine::Object* m_WatchAdBonusUI = nullptr;
  Engine::Object* m_WatchAdContinueUI = nullptr;

  std::function<void()> mWatchAdFinishAction;
  std::function<void()> mWatchAdCancelAction;
  EType mType = EType::Bonus;

  static void Show(EType type, std::function<void()> finishAction, std::function<void()> cancelAction);
  // The dialog on a canvas of its own above the screens, kept across scene
  // loads; hidden until shown.
  static WatchAdDialog* CreateDialog();
  void OnWatchAdBtn();
  void OnCloseBtn();
  void OnWatchAdAward();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};
