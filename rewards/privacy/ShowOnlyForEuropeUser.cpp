/*
 * Listens for "IsInEurope" while shown and switches its objects with each message. Just the exact
 * texts "yes" and "true" count as Europe; other text, or a message without text, hides the
 * objects.
 */
#include "rewards/privacy/ShowOnlyForEuropeUser.h"

#include "engine/core/Object.h"
#include "services/events/EventMgr.h"

void ShowOnlyForEuropeUser::OnShown() {
  EventMgr::AddEventHandler("IsInEurope", EventCallBack(this, &ShowOnlyForEuropeUser::OnIsInEurope));
}

void ShowOnlyForEuropeUser::OnHidden() {
  EventMgr::RemoveEventHandler("IsInEurope", EventCallBack(this, &ShowOnlyForEuropeUser::OnIsInEurope));
}

void ShowOnlyForEuropeUser::OnIsInEurope(const std::any& param) {
  const std::string* text = EventMgr::TextOf(param);
  const bool inEurope = text && (*text == "yes" || *text == "true");
  for (Engine::Object* object : m_Objects) {
    if (object) object->SetShown(inEurope);
  }
}
