/*
 * Passes its own showing and hiding on to the referenced objects, skipping empty references and,
 * when hiding, objects already dying.
 */
#include "services/scene/objects/ControlObjectActive.h"

#include "engine/core/Object.h"

void ControlObjectActive::OnShown() {
  for (const auto& ref : objects) {
    if (Engine::Object* object = ref.Get()) object->Show();
  }
}

void ControlObjectActive::OnHidden() {
  for (const auto& ref : objects) {
    if (Engine::Object* object = ref.Get(); object && !object->IsDying()) object->Hide();
  }
}
