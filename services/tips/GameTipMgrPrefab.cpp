#include "services/tips/GameTipMgrPrefab.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/helpers/CanvasAdapter.h"
#include "services/tips/GameTipMgr.h"
#include "services/tips/ProgressTipPanel.h"
#include "services/tips/TextIconTipPanel.h"
#include "services/tips/TextOnlyTipPanel.h"
#include "services/tips/TipIconPainter.h"

using Engine::Object;
using Engine::UiFactory;
using Engine::Vector2;

namespace {

constexpr Vector2 kTop{0.5f, 1};
constexpr float kIconColumn = 100;
constexpr float kHeight = GameTipMgr::kPanelHeight;
const Engine::Color kTitleColor = Engine::Color::FromBytes(0x7A, 0x3E, 0x12);
const Engine::Color kTextColor = Engine::Color::FromBytes(0x4A, 0x3C, 0x34);

// Spans its parent's width less `left` and `right`, at `y` from the edge its
// anchor names.
void StretchAcross(Engine::RectTransform* rect, float anchorY, float left, float right, float y, float height) {
  rect->mAnchorMin = {0, anchorY};
  rect->mAnchorMax = {1, anchorY};
  rect->mSizeDelta = {-(left + right), height};
  rect->mAnchoredPosition = {(left - right) / 2, y};
}

// A hidden panel as wide as the lane, resting with its top on the lane's top
// edge: it hangs from a line 0.8 of its half height above that edge, since
// its slide ends 1.8 half heights below the line it hangs from.
template <typename Panel>
Panel* CreatePanel(Object* lane, const char* name) {
  Engine::RectTransform* hanger = UiFactory::CreateRect(lane, std::string(name) + "Hanger", kTop, {}, {});
  StretchAcross(hanger, 1, 0, 0, 0.8f * kHeight / 2, 0);
  hanger->mPivot = {0.5f, 1};
  auto* background = UiFactory::CreateImage(hanger->GetObject(), name, Engine::SpriteLibrary::Shared().Find("Sprites/UI/Panel"),
                                            kTop, {}, {}, true);
  StretchAcross(background->GetRectTransform(), 1, 0, 0, -kHeight / 2, kHeight);
  Object* object = background->GetObject();
  auto* tap = object->AddComponent<Engine::Button>();
  tap->mPressedColor = {0.92f, 0.92f, 0.92f, 1};
  // A tip passes; the keys and a controller stay on the screen's buttons.
  tap->mFocusable = false;
  auto* panel = object->AddComponent<Panel>();
  object->Hide();
  return panel;
}

Engine::Text* CreateLabel(Object* panel, const char* name, float size, float anchorY, float left, float y, float height,
                          Engine::Color color) {
  Engine::Text* text = UiFactory::CreateText(panel, name, "", size, kTop, {}, {});
  StretchAcross(text->GetRectTransform(), anchorY, left, 16, y, height);
  text->mColor = color;
  return text;
}

Engine::Image* CreateIcon(Object* panel) {
  return UiFactory::CreateImage(panel, "Icon", nullptr, {0, 0.5f}, {kIconColumn / 2 + 8, 0},
                                {TipIconPainter::kSize * 0.85f, TipIconPainter::kSize * 0.85f});
}

}  // namespace

GameTipMgr* GameTipMgrPrefab::Create(Object* parent) {
  TipIconPainter::PaintAll(Engine::SpriteLibrary::Shared());
  Object* root = Object::Create("GameTipMgr", parent);
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::CanvasScaler>();
  root->AddComponent<CanvasAdapter>();
  root->AddComponent<Engine::Canvas>()->mSortingOrder = kSortingOrder;
  auto* mgr = root->AddComponent<GameTipMgr>();
  for (const std::string& name : TipIconPainter::Names()) {
    mgr->m_NamedIcons.push_back({name, Engine::SpriteLibrary::Shared().Find(TipIconPainter::ResourceName(name))});
  }

  // The tips hang in the lane the screen shows (TipLane), clipped to it so
  // that a tip comes out of the lane's top edge rather than over what lies above.
  Engine::RectTransform* lane = UiFactory::CreateRect(root, "TipLane", {0, 0}, {}, {});
  lane->mPivot = {0, 0};
  lane->GetObject()->AddComponent<Engine::RectMask2D>();
  mgr->m_Lane = lane;
  Object* l = lane->GetObject();

  auto* textOnly = CreatePanel<TextOnlyTipPanel>(l, "TextOnlyTipPanel");
  textOnly->m_Title = CreateLabel(textOnly->GetObject(), "Title", 28, 1, 20, -30, 38, kTitleColor);
  textOnly->m_Text = CreateLabel(textOnly->GetObject(), "Text", 22, 0, 20, 36, 56, kTextColor);
  mgr->m_TextOnlyTipPanel = textOnly;

  const float textLeft = kIconColumn;
  auto* textIcon = CreatePanel<TextIconTipPanel>(l, "TextIconTipPanel");
  textIcon->m_Icon = CreateIcon(textIcon->GetObject());
  textIcon->m_Title = CreateLabel(textIcon->GetObject(), "Title", 28, 1, textLeft, -30, 38, kTitleColor);
  textIcon->m_Text = CreateLabel(textIcon->GetObject(), "Text", 22, 0, textLeft, 36, 56, kTextColor);
  mgr->m_TextIconTipPanel = textIcon;

  auto* progress = CreatePanel<ProgressTipPanel>(l, "ProgressTipPanel");
  progress->m_Icon = CreateIcon(progress->GetObject());
  progress->m_Title = CreateLabel(progress->GetObject(), "Title", 28, 1, textLeft, -32, 38, kTitleColor);
  Engine::Slider* bar = UiFactory::CreateSlider(progress->GetObject(), "Progress", {0.5f, 0}, {}, {});
  StretchAcross(bar->GetComponent<Engine::RectTransform>(), 0, textLeft, 30, 36, 36);
  bar->mInteractable = false;
  bar->mHandleRect->GetObject()->Hide();
  bar->mHandleRect = nullptr;
  progress->m_Progress = bar;
  mgr->m_ProgressTipPanel = progress;
  return mgr;
}
