#include "game/playscreen/PanelMotion.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/timing/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Canvas units in one world unit, 1 for a world object.
float UnitsPerWorld(const Engine::Object* object) {
  const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  const Engine::Camera* camera = Engine::Camera::Main();
  const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!rect || !camera || !canvas || camera->ViewHeight() <= 0) return 1;
  return canvas->GetRect().height / camera->ViewHeight();
}

}  // namespace

Engine::Vector3 PanelMotion::PositionOf(const Engine::Object* object) {
  if (!object) return {};
  if (const auto* rect = object->GetComponent<Engine::RectTransform>()) {
    return {rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0};
  }
  return object->GetPosition();
}

void PanelMotion::SetPositionOf(Engine::Object* object, const Engine::Vector3& position) {
  if (!object) return;
  if (auto* rect = object->GetComponent<Engine::RectTransform>()) {
    rect->mAnchoredPosition = {position.x, position.y};
  } else {
    object->SetPosition(position);
  }
}

Engine::Vector3 PanelMotion::Offset(const Engine::Object* object, const Engine::Vector3& position,
                                    const Engine::Vector3& worldUnits) {
  const float k = UnitsPerWorld(object);
  return position + Engine::Vector3{worldUnits.x * k, worldUnits.y * k, worldUnits.z};
}

Engine::TweenHandle PanelMotion::MoveTo(Engine::Object* object, const Engine::Vector3& target, float duration) {
  if (object && object->GetComponent<Engine::RectTransform>()) {
    auto ref = object->GetRef();
    return Engine::Tween::To(
        object, [ref] { return PositionOf(ref.Get()); },
        [ref](const Engine::Vector3& v) { SetPositionOf(ref.Get(), v); }, target, false, duration);
  }
  return Engine::Tween::MoveTo(object, target, duration);
}

Engine::Vector3 PanelMotion::WorldCenterOf(const Engine::Object* object) {
  const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  const Engine::Camera* camera = Engine::Camera::Main();
  const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!rect || !camera || !canvas) return object ? object->GetPosition() : Engine::Vector3{};
  const Engine::Rect screen = canvas->ToScreen(rect->GetCanvasRect());
  const float height = Engine::Screen::Height();
  return camera->ScreenToWorldPoint({screen.CenterX(), height - screen.CenterY(), 10});
}

void PanelMotion::PlayShow(Engine::Object* panel, const Engine::Vector3& rest) {
  if (!panel || rest == Engine::Vector3::Zero()) return;
  Engine::Tween::KillAll(panel);
  SetPositionOf(panel, Offset(panel, rest, {0, kLift, 0}));
  MoveTo(panel, rest, kShowSeconds).SetEase(Engine::Ease::OutQuad);
}

void PanelMotion::PlayClose(Engine::Object* panel, const Engine::Vector3& rest, float animTime) {
  if (!panel || rest == Engine::Vector3::Zero()) return;
  Engine::Tween::KillAll(panel);
  MoveTo(panel, Offset(panel, rest, {0, kLift, 0}), animTime).SetEase(Engine::Ease::InQuad);
}
