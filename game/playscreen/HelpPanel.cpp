/*
 * Slides the help panel in and out around a resting place that is read once, at its first start.
 */
#include "game/playscreen/HelpPanel.h"

#include "engine/core/Object.h"
#include "game/playscreen/PanelMotion.h"
#include "services/events/EventMgr.h"

void HelpPanel::OnStart() {
  mInitPos = PanelMotion::PositionOf(GetObject());
  PanelMotion::PlayShow(GetObject(), mInitPos);
}

void HelpPanel::OnShown() {
  // On the first showing mInitPos may not be read yet; OnStart plays that drop itself.
  if (HasStarted()) PanelMotion::PlayShow(GetObject(), mInitPos);
}

void HelpPanel::OnCloseBtn() {
  PanelMotion::PlayClose(GetObject(), mInitPos, kCloseSeconds);
  Engine::Ref<Engine::Object> parent =
      GetObject()->GetParent() ? GetObject()->GetParent()->GetRef() : Engine::Ref<Engine::Object>();
  // The parent is held by Ref and looked up again after the delay, since it may be gone by then.
  EventMgr::DelayAction(
      [parent] {
        if (Engine::Object* p = parent.Get()) p->Hide();
      },
      kCloseSeconds);
}
