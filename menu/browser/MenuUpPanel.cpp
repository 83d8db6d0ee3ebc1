/*
 * Slides a panel between its resting place and a point five world units above it, and picks its
 * background and title sprites by group type. The resting position is stored once, at creation,
 * and both slides are reckoned from it, so repeated or interrupted slides do not drift. Each slide
 * first ends the tweens still running on the object, which would otherwise write the same
 * position.
 */
#include "menu/browser/MenuUpPanel.h"

#include <string>

#include "data/tables/StringMgr.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/browser/CanvasUnits.h"
#include "services/helpers/H.h"

using Engine::Vector3;

namespace {
const Vector3 kRaised{0, 5 * CanvasUnits::kPerWorldUnit, 0};

Engine::TweenHandle SlideTo(Engine::RectTransform* rect, const Vector3& target, float time) {
  return Engine::Tween::To(
      rect->GetObject(), [rect] { return Vector3{rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0}; },
      [rect](const Vector3& v) { rect->mAnchoredPosition = {v.x, v.y}; }, target, false, time);
}
}  // namespace

Engine::RectTransform* MenuUpPanel::Rect() const { return GetComponent<Engine::RectTransform>(); }

void MenuUpPanel::OnCreated() {
  if (auto* rect = Rect()) m_InitPos = {rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0};
  PlayShowAnimation();
}

void MenuUpPanel::OnShown() { PlayShowAnimation(); }

void MenuUpPanel::PlayShowAnimation() {
  auto* rect = Rect();
  // A resting y of zero is taken as not yet stored, so a show that comes before creation does not
  // slide.
  if (!rect || m_InitPos.y == 0) return;
  Engine::Tween::KillAll(GetObject());
  const Vector3 start = m_InitPos + kRaised;
  rect->mAnchoredPosition = {start.x, start.y};
  SlideTo(rect, m_InitPos, 0.2f);
}

void MenuUpPanel::PlayCloseAnimation(float time) {
  if (auto* rect = Rect()) {
    Engine::Tween::KillAll(GetObject());
    SlideTo(rect, m_InitPos + kRaised, time);
  }
}

void MenuUpPanel::OnLoadGroupType(uint16_t groupTypeID) {
  if (m_PanelBg && !m_BgTextures.empty()) {
    // With 4 textures, type 3 takes entry 2; types 0 and 9 are out of range and fall back to entry
    // 0.
    const size_t index = groupTypeID >= 1 && groupTypeID <= m_BgTextures.size() ? groupTypeID - 1u : 0u;
    m_PanelBg->mSprite = m_BgTextures[index];
  }
  if (m_GroupTitle) {
    const std::string name =
        "GroupType_" + std::to_string(groupTypeID) + (StringMgr::IsChinese() ? "_cn" : "_en");
    m_GroupTitle->mSprite = H::GetResourceSprite(name, "GroupTypeName");
    if (m_GroupTitle->mSprite) m_GroupTitle->SetNativeSize();
  }
}
