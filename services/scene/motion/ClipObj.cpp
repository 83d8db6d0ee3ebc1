/*
 * Writes the four edges of a screen rectangle into the sprite's material and hands the same
 * rectangle down the object tree.
 */
#include "services/scene/motion/ClipObj.h"

#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"

void ClipObj::SetClipScreenRect(const Engine::Rect& rect) {
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
    sprite->SetMaterialFloat("_ClipLeft", rect.x);
    sprite->SetMaterialFloat("_ClipRight", rect.x + rect.width);
    sprite->SetMaterialFloat("_ClipTop", rect.y + rect.height);
    sprite->SetMaterialFloat("_ClipBottom", rect.y);
  }
  Engine::Object* self = GetObject();
  for (size_t i = 0; i < self->GetChildCount(); ++i) {
    // The call recurses, so an unbroken chain of ClipObj children is reached at any depth.
    if (auto* child = self->GetChild(i)->GetComponent<ClipObj>()) child->SetClipScreenRect(rect);
  }
}
