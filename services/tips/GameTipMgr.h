#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "services/tips/TipBase.h"

namespace Engine {
class RectTransform;
}
class TextOnlyTipPanel;
class TextIconTipPanel;
class ProgressTipPanel;
class TipPanelBase;

// Shows the tips any part of the game queues, one at a time and in order,
// each in the panel of its kind. Lives on the keep-alive object; the static
// entry points drop the tip (and its finish action) without a manager.
class GameTipMgr : public Engine::Component {
 public:
  struct NamedIcon {
    std::string m_Name;
    std::shared_ptr<Engine::Sprite> m_Icon;
  };

  static GameTipMgr* mInstance;
  // Every panel's height, which every lane a screen offers holds.
  static constexpr float kPanelHeight = 120;
  // With no lane shown, tips hang from the top edge in a strip this wide.
  static constexpr float kDefaultLaneWidth = 560;

  // First in, first out.
  std::deque<std::unique_ptr<TipBase>> m_TipQueue;
  // Scene data: the icons callers name ("tipitem", "star", "unlock",
  // "panda", "giftbox") and the three panels.
  std::vector<NamedIcon> m_NamedIcons;
  TextOnlyTipPanel* m_TextOnlyTipPanel = nullptr;
  TextIconTipPanel* m_TextIconTipPanel = nullptr;
  ProgressTipPanel* m_ProgressTipPanel = nullptr;
  // The clipped strip the panels hang in; placed over the lane shown.
  Engine::RectTransform* m_Lane = nullptr;

  static void AddTextTip(const std::string& title, const std::string& text, std::function<void()> finishAction = {});
  static void AddTextIconTip(const std::string& title, const std::string& text, const std::string& iconName,
                             std::function<void()> finishAction = {});
  // fromPercent and toPercent are fractions, 0 to 1.
  static void AddProgressTip(const std::string& title, float fromPercent, float toPercent, const std::string& iconName,
                             std::function<void()> finishAction = {});

  // Whether a tip is on screen (one of the panels is shown).
  bool IsShowingTip() const;

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  // The first icon of that name; none, and a log line naming the caller,
  // when there is no such icon.
  std::shared_ptr<Engine::Sprite> FindIcon(const std::string& iconName, const char* caller) const;
  TipPanelBase* PanelFor(ETipType type) const;
  void PlaceLane();
};
