#include "services/scene/objects/ControlObjectActive.h"

#include "engine/core/Object.h"

void ControlObjectActive::OnShown() {
  for (Engine::Object* object : objects) {
    if (object) object->Show();
  }
}

void ControlObjectActive::OnHidden() {
  for (Engine::Object* object : objects) {
    if (object && !object->IsDying()) object->Hide();
  }
}
