/*
 * Static calls build a tip of the right kind and append it to one queue; nothing is shown at that
 * point. The update of each frame first places the lane, then, if no panel is visible, takes the
 * front tip and hands it to the panel for its type. Ownership moves with the tip, from the queue
 * to the panel. The visibility of the panels is the only record that a tip is in progress, so a
 * panel has to hide before the next tip can come.
 */
#include "services/tips/GameTipMgr.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/log/Log.h"
#include "services/tips/ProgressTip.h"
#include "services/tips/ProgressTipPanel.h"
#include "services/tips/TextIconTip.h"
#include "services/tips/TextIconTipPanel.h"
#include "services/tips/TextOnlyTip.h"
#include "services/tips/TextOnlyTipPanel.h"
#include "services/tips/TipLane.h"

GameTipMgr* GameTipMgr::mInstance = nullptr;

void GameTipMgr::OnCreated() { mInstance = this; }

void GameTipMgr::OnDestroyed() {
  // Clears the pointer only if it is still this object's, so a manager created later is not unset.
  if (mInstance == this) mInstance = nullptr;
}

void GameTipMgr::AddTextTip(const std::string& title, const std::string& text, std::function<void()> finishAction) {
  if (!mInstance) return;
  auto tip = std::make_unique<TextOnlyTip>();
  tip->mTitle = title;
  tip->mText = text;
  tip->mFinishAction = std::move(finishAction);
  mInstance->m_TipQueue.push_back(std::move(tip));
}

void GameTipMgr::AddTextIconTip(const std::string& title, const std::string& text, const std::string& iconName,
                                std::function<void()> finishAction) {
  if (!mInstance) return;
  auto tip = std::make_unique<TextIconTip>();
  tip->mTitle = title;
  tip->mText = text;
  // The icon is looked up when the tip is queued, not when it is shown. An unknown name gives a
  // null sprite, and the tip is queued all the same.
  tip->mIconSprite = mInstance->FindIcon(iconName, "GameTipMgr.AddTextIconTip");
  tip->mFinishAction = std::move(finishAction);
  mInstance->m_TipQueue.push_back(std::move(tip));
}

void GameTipMgr::AddProgressTip(const std::string& title, float fromPercent, float toPercent,
                                const std::string& iconName, std::function<void()> finishAction) {
  if (!mInstance) return;
  auto tip = std::make_unique<ProgressTip>();
  tip->mTitle = title;
  tip->mFromPercent = fromPercent;
  tip->mToPercent = toPercent;
  tip->mIconSprite = mInstance->FindIcon(iconName, "GameTipMgr.AddProgressTip");
  tip->mFinishAction = std::move(finishAction);
  mInstance->m_TipQueue.push_back(std::move(tip));
}

std::shared_ptr<Engine::Sprite> GameTipMgr::FindIcon(const std::string& iconName, const char* caller) const {
  for (const NamedIcon& icon : m_NamedIcons) {
    if (icon.m_Name == iconName) return icon.m_Icon;
  }
  Engine::Log::Error(std::string(caller) + " : Didfn't find named icon :" + iconName);
  return nullptr;
}

TipPanelBase* GameTipMgr::PanelFor(ETipType type) const {
  switch (type) {
    case ETipType::TextOnly: return m_TextOnlyTipPanel;
    case ETipType::TextIcon: return m_TextIconTipPanel;
    case ETipType::Progress: return m_ProgressTipPanel;
  }
  return nullptr;
}

bool GameTipMgr::IsShowingTip() const {
  for (TipPanelBase* panel : {PanelFor(ETipType::TextOnly), PanelFor(ETipType::TextIcon), PanelFor(ETipType::Progress)}) {
    if (panel && panel->GetObject()->IsShownSelf()) return true;
  }
  return false;
}

// Follows the lane every frame: a screen's lane may move (a dialog sliding
// in) or change (a dialog opened over the screen) while a tip is shown.
void GameTipMgr::PlaceLane() {
  Engine::Canvas* canvas = m_Lane ? m_Lane->GetCanvas() : nullptr;
  if (!canvas) return;
  // Screen pixels divided by this factor give canvas units, so zero or less cannot be used.
  const float scale = canvas->GetScaleFactor();
  if (scale <= 0) return;
  const Engine::Vector2 size{Engine::Screen::Width() / scale, Engine::Screen::Height() / scale};
  // The default strip is centred at the top, with y counted from the bottom. A 1280 by 720 screen
  // at scale 2 is 640 by 360 units, which puts the strip at x 40, y 240.
  Engine::Rect lane{(size.x - kDefaultLaneWidth) / 2, size.y - kPanelHeight, kDefaultLaneWidth, kPanelHeight};
  Engine::Rect screen;
  if (TipLane* shown = TipLane::Current(); shown && shown->ScreenRect(screen)) {
    // The screen rectangle counts y downwards and the lane upwards, so the rectangle's yMax
    // becomes the lane's bottom edge. On that same screen a yMax of 300 pixels gives 360 - 150 =
    // 210.
    lane = {screen.x / scale, size.y - screen.yMax() / scale, screen.width / scale, screen.height / scale};
  }
  // Anchors and pivot at the lower left corner let the position and size below be used as plain
  // canvas coordinates.
  m_Lane->mAnchorMin = m_Lane->mAnchorMax = {0, 0};
  m_Lane->mPivot = {0, 0};
  m_Lane->mAnchoredPosition = {lane.x, lane.y};
  m_Lane->mSizeDelta = {lane.width, lane.height};
}

void GameTipMgr::OnUpdate() {
  PlaceLane();
  if (m_TipQueue.empty() || IsShowingTip()) return;
  // The tip leaves the queue before its action can run, so an action that queues another tip does
  // not disturb this one.
  std::unique_ptr<TipBase> tip = std::move(m_TipQueue.front());
  m_TipQueue.pop_front();
  TipPanelBase* panel = PanelFor(tip->mType);
  if (!panel) {
    // Nowhere to show it; its action may hand out a reward, so it still runs.
    if (tip->mFinishAction) tip->mFinishAction();
    return;
  }
  // From here IsShowingTip returns true and holds back the rest of the queue.
  panel->GetObject()->Show();
  panel->SetTip(std::move(tip));
}
