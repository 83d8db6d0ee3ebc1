#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "services/tips/TipBase.h"

// A panel anchored to the top edge of the tips' canvas that slides down,
// stays and slides back up. It rests flush with the top edge as designed and
// parks one panel height above that whenever it is shown, out of sight until
// its show animation runs. A tap on it (its button) shortens the stay.
class TipPanelBase : public Engine::Component {
 public:
  // Canvas units per second, both ways.
  static constexpr float kSlideSpeed = 350;

  bool mClicked = false;
  // The tip it shows; forgotten when the panel is hidden.
  std::unique_ptr<TipBase> mTip;

  // Shows the tip; a tip of another kind is logged and finished at once.
  virtual void SetTip(std::unique_ptr<TipBase> tip) = 0;
  // Slides in, runs comeOutFinishedAction, stays for stayTime seconds (or
  // until tapped), slides out and runs goAwayFinishAction.
  void PlayShowAnimation(float stayTime, std::function<void()> comeOutFinishedAction,
                         std::function<void()> goAwayFinishAction);
  void OnTipPanelClicked() { mClicked = true; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  // The go-away action of every panel: the tip's finish action, then hide.
  void FinishTipAndHide();
  // Takes a tip meant for another panel: an error, and its action at once.
  void RefuseTip(std::unique_ptr<TipBase> tip, const char* panelName);

 private:
  Engine::Routine ShowAnimation(float stayTime, std::function<void()> comeOut, std::function<void()> goAway);
  float HalfHeight() const;
  void SetHeight(float y);

  float mRestY = 0;
  Engine::Subscription mClick;
};
