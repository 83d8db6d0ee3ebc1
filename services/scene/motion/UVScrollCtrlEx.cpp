/*
 * Overrides only the write to the material; the base class still advances and wraps the offsets
 * and calls Apply.
 */
#include "services/scene/motion/UVScrollCtrlEx.h"

#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"

void UVScrollCtrlEx::Apply() {
  for (auto* sprite : GetObject()->GetComponents<Engine::SpriteRenderer>()) {
    sprite->SetMaterialFloat("_ScrollX", mScrollX);
    sprite->SetMaterialFloat("_ScrollY", mScrollY);
  }
}
