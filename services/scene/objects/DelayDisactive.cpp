/*
 * Each showing starts a routine that waits m_DelayTime seconds and then hides the object.
 */
#include "services/scene/objects/DelayDisactive.h"

#include "engine/core/Object.h"
#include "engine/timing/Wait.h"

void DelayDisactive::OnShown() { StartRoutine(HideLater()); }

Engine::Routine DelayDisactive::HideLater() {
  co_await Engine::WaitForSeconds(m_DelayTime);
  GetObject()->Hide();
}
