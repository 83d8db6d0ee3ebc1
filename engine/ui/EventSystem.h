#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class Graphic;

// Routes the pointer to the interface each frame: the top-most graphic
// under a press picks the widget that takes the press and the one that
// takes a drag (from the hit upwards). A drag begins once the pointer has
// moved `mDragThreshold` pixels; it cancels the press. One per scene.
class EventSystem : public Component {
 public:
  float mDragThreshold = 10.0f;

  static EventSystem* Current();
  // Whether an interface element lies under the pointer; false without an
  // event system.
  static bool IsPointerOverUi();
  // The top-most graphic under a screen point over every canvas, or null.
  static Graphic* RaycastTop(Vector2 screenPoint);
  // The widget a press at a screen point would go to, or null.
  static Component* PressTargetAt(Vector2 screenPoint);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnUpdate() override;
  void OnHidden() override;

 private:
  PointerHandler* Press() const;
  PointerHandler* Drag() const;
  void Cancel();

  Ref<Component> mPressTarget;
  Ref<Component> mDragTarget;
  Ref<Component> mPressedGraphic;
  Vector2 mPressPosition;
  Vector2 mLastPosition;
  bool mDragging = false;
};

}  // namespace Engine
