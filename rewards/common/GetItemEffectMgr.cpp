/*
 * Shows one of two effect objects in answer to an event and hides it again after kEffectSeconds.
 * Install makes the effects as children of the manager's object, OnStart hides them and registers
 * the handlers, and both handlers go through Play. Play keeps one routine running at a time, and
 * that routine does the waiting, showing and hiding.
 */
#include "rewards/common/GetItemEffectMgr.h"

#include "engine/core/Object.h"
#include "engine/timing/Wait.h"
#include "services/events/EventMgr.h"

GetItemEffectMgr* GetItemEffectMgr::Install(Engine::Object* object) {
  object->SetLocalPosition({0, 0, -2});
  auto* manager = object->AddComponent<GetItemEffectMgr>();
  manager->m_AddTipItemEffect = Engine::Object::Instantiate("Effects/AddTipItem", object);
  manager->m_AddStarEffect = Engine::Object::Instantiate("Effects/AddStar", object);
  return manager;
}

void GetItemEffectMgr::OnStart() {
  GetObject()->KeepAlive();
  HideEffectObject();
  EventMgr::AddEventHandler("PlayAddTipItemEffect",
                            EventCallBack(this, &GetItemEffectMgr::OnPlayAddTipItemEffectEvent));
  EventMgr::AddEventHandler("PlayAddStarEffect", EventCallBack(this, &GetItemEffectMgr::OnPlayAddStarEffectEvent));
}

void GetItemEffectMgr::OnDestroyed() {
  // The callbacks are built anew from the same object and method as in OnStart, so the two places
  // must be changed together.
  EventMgr::RemoveEventHandler("PlayAddTipItemEffect",
                               EventCallBack(this, &GetItemEffectMgr::OnPlayAddTipItemEffectEvent));
  EventMgr::RemoveEventHandler("PlayAddStarEffect", EventCallBack(this, &GetItemEffectMgr::OnPlayAddStarEffectEvent));
}

void GetItemEffectMgr::OnPlayAddTipItemEffectEvent(const std::any& param) { Play(m_AddTipItemEffect, param); }

void GetItemEffectMgr::OnPlayAddStarEffectEvent(const std::any& param) { Play(m_AddStarEffect, param); }

void GetItemEffectMgr::Play(Engine::Object* effect, const std::any& param) {
  // Without this an older routine would cut the new effect short: one begun at 0 s would hide
  // everything at 2.5 s, half a second into an effect shown at 2 s.
  StopAllRoutines();
  // The pointer form of any_cast gives null instead of throwing when the event carries no float,
  // and the delay is then 0. An int or a double counts as no float.
  const float* delay = std::any_cast<float>(&param);
  if (GetObject()->IsShownInHierarchy()) StartRoutine(PlayAfter(effect, delay ? *delay : 0.0f));
}

Engine::Routine GetItemEffectMgr::PlayAfter(Engine::Object* effect, float delay) {
  co_await Engine::WaitForSeconds(delay);
  if (effect) {
    effect->Hide();
    effect->Show();
  }
  co_await Engine::WaitForSeconds(kEffectSeconds);
  HideEffectObject();
}

// Hides both, so it also ends an effect whose own routine was stopped by Play.
void GetItemEffectMgr::HideEffectObject() {
  if (m_AddTipItemEffect) m_AddTipItemEffect->Hide();
  if (m_AddStarEffect) m_AddStarEffect->Hide();
}

GetItemEffectMgr* GetItemEffectMgr::Create() {
  Engine::Object* object = Engine::Object::Create("GetItemEffectMgr");
  object->KeepAlive();
  return Install(object);
}
