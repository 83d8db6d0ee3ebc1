/*
 * Lets callers move panels by world distances whether the panel is a world object or a canvas
 * element. UnitsPerWorld supplies the conversion factor and PanelSlide does the reading, writing
 * and tweening of positions. PlayShow and PlayClose share the caller's resting position, which
 * should be read with PositionOf before the first move, as a later reading could catch the panel
 * on its way.
 */
#include "game/playscreen/PanelMotion.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rewards/common/PanelSlide.h"

namespace {

// Canvas units in one world unit, 1 for a world object.
float UnitsPerWorld(const Engine::Object* object) {
  const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  const Engine::Camera* camera = Engine::Camera::Main();
  const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!rect || !camera || !canvas || camera->ViewHeight() <= 0) return 1;
  // The canvas and the camera's view span the same screen height, so their ratio converts. A
  // canvas 960 high over a view of 10 gives 96, and kLift becomes 960 canvas units, a full screen
  // height.
  return canvas->GetRect().height / camera->ViewHeight();
}

}  // namespace

Engine::Vector3 PanelMotion::PositionOf(const Engine::Object* object) { return PanelSlide::PositionOf(object); }

void PanelMotion::SetPositionOf(Engine::Object* object, const Engine::Vector3& position) {
  PanelSlide::SetPositionOf(object, position);
}

Engine::Vector3 PanelMotion::Offset(const Engine::Object* object, const Engine::Vector3& position,
                                    const Engine::Vector3& worldUnits) {
  const float k = UnitsPerWorld(object);
  // Only x and y are scaled; z is added as it is.
  return position + Engine::Vector3{worldUnits.x * k, worldUnits.y * k, worldUnits.z};
}

Engine::TweenHandle PanelMotion::MoveTo(Engine::Object* object, const Engine::Vector3& target, float duration) {
  return PanelSlide::MoveTo(object, target, duration);
}

Engine::Vector3 PanelMotion::WorldCenterOf(const Engine::Object* object) {
  const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  const Engine::Camera* camera = Engine::Camera::Main();
  const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  // A world object, or an element with no canvas or camera to convert through, answers with its
  // own position; null gives a default vector.
  if (!rect || !camera || !canvas) return object ? object->GetPosition() : Engine::Vector3{};
  const Engine::Rect screen = canvas->ToScreen(rect->GetCanvasRect());
  const float height = Engine::Screen::Height();
  // The y is flipped between the two calls: on a screen 960 high, a centre at 200 is passed on as
  // 760.
  return camera->ScreenToWorldPoint({screen.CenterX(), height - screen.CenterY(), 10});
}

void PanelMotion::PlayShow(Engine::Object* panel, const Engine::Vector3& rest) {
  // Exact zero stands for a resting place not yet read, so a panel has to rest somewhere else to
  // be animated.
  if (!panel || rest == Engine::Vector3::Zero()) return;
  PanelSlide::DropIn(panel, rest, kLift * UnitsPerWorld(panel), kShowSeconds);
}

void PanelMotion::PlayClose(Engine::Object* panel, const Engine::Vector3& rest, float animTime) {
  if (!panel || rest == Engine::Vector3::Zero()) return;
  PanelSlide::RiseOut(panel, rest, kLift * UnitsPerWorld(panel), animTime);
}
