#include "services/tips/GameTipMgrPrefab.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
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
constexpr float kWidth = 560;
constexpr float kIconColumn = 110;
const Engine::Color kTitleColor = Engine::Color::FromBytes(0x7A, 0x3E, 0x12);
const Engine::Color kTextColor = Engine::Color::FromBytes(0x4A, 0x3C, 0x34);

// A hidden panel resting flush with the top edge, tinted while pressed.
template <typename Panel>
Panel* CreatePanel(Object* canvas, const char* name, float height) {
  auto* background = UiFactory::CreateImage(canvas, name, Engine::SpriteLibrary::Shared().Find("Sprites/UI/Panel"), kTop,
                                            {0, -height / 2}, {kWidth, height}, true);
  Object* object = background->GetObject();
  object->AddComponent<Engine::Button>()->mPressedColor = {0.92f, 0.92f, 0.92f, 1};
  auto* panel = object->AddComponent<Panel>();
  object->Hide();
  return panel;
}

Engine::Text* CreateLabel(Object* panel, const char* name, float size, Vector2 anchor, Vector2 position, Vector2 box,
                          Engine::Color color) {
  Engine::Text* text = UiFactory::CreateText(panel, name, "", size, anchor, position, box);
  text->mColor = color;
  return text;
}

Engine::Image* CreateIcon(Object* panel) {
  return UiFactory::CreateImage(panel, "Icon", nullptr, {0, 0.5f}, {kIconColumn / 2 + 12, 0},
                                {TipIconPainter::kSize, TipIconPainter::kSize});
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

  auto* textOnly = CreatePanel<TextOnlyTipPanel>(root, "TextOnlyTipPanel", 120);
  textOnly->m_Title = CreateLabel(textOnly->GetObject(), "Title", 30, kTop, {0, -34}, {kWidth - 40, 40}, kTitleColor);
  textOnly->m_Text = CreateLabel(textOnly->GetObject(), "Text", 24, {0.5f, 0}, {0, 38}, {kWidth - 40, 56}, kTextColor);
  mgr->m_TextOnlyTipPanel = textOnly;

  const float textWidth = kWidth - kIconColumn - 30;
  const float textX = kIconColumn / 2;
  auto* textIcon = CreatePanel<TextIconTipPanel>(root, "TextIconTipPanel", 140);
  textIcon->m_Icon = CreateIcon(textIcon->GetObject());
  textIcon->m_Title = CreateLabel(textIcon->GetObject(), "Title", 30, kTop, {textX, -38}, {textWidth, 40}, kTitleColor);
  textIcon->m_Text = CreateLabel(textIcon->GetObject(), "Text", 24, {0.5f, 0}, {textX, 44}, {textWidth, 64}, kTextColor);
  mgr->m_TextIconTipPanel = textIcon;

  auto* progress = CreatePanel<ProgressTipPanel>(root, "ProgressTipPanel", 140);
  progress->m_Icon = CreateIcon(progress->GetObject());
  progress->m_Title = CreateLabel(progress->GetObject(), "Title", 30, kTop, {textX, -40}, {textWidth, 40}, kTitleColor);
  Engine::Slider* bar = UiFactory::CreateSlider(progress->GetObject(), "Progress", {0.5f, 0}, {textX, 42}, {textWidth - 20, 40});
  bar->mInteractable = false;
  bar->mHandleRect->GetObject()->Hide();
  bar->mHandleRect = nullptr;
  progress->m_Progress = bar;
  mgr->m_ProgressTipPanel = progress;
  return mgr;
}
