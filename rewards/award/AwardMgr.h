#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Object;
class Text;
}  // namespace Engine

class AwardDayIcon;

// Runs the scene "Award": once per calendar day (by the device clock) it
// gives the hint items of the next day of a run of consecutive days. A missed
// day starts the run again at its first day, and after its last day the run
// starts over. The first entry of a process is the award; later entries (from
// the menu's award button) only show the row.
class AwardMgr : public Engine::Component {
 public:
  static constexpr float kCheckScaleTime = 0.2f;

  // Scene data.
  Engine::Object* m_AwardDialog = nullptr;
  // The days in order of m_Day, from 1; their number is the run's length.
  std::vector<AwardDayIcon*> m_AwardDayIconList;
  Engine::Button* m_CloseBtn = nullptr;
  // "+" and the hint items of the day.
  Engine::Text* m_AwardCount = nullptr;
  Engine::Button* m_ClamAwardButton = nullptr;

  // The claim button was pressed.
  bool mStarClaimAnim = false;
  // True once the scene has run in this process.
  static bool mReturnFromMenu;

  void OnClaimBtn();
  void OnCloseBtn();
  // Shows the row with `lastDayNumber` days given.
  void LoadDayIcons(int lastDayNumber);
  // The timed claim: waits for the claim button, checks the day off with a
  // little bounce, grants, and leaves for the menu.
  Engine::Routine AddItemProcess(int dayNumber, std::function<void()> addItemAction);

 protected:
  void OnCreated() override;
  void OnStart() override;
  // Escape stands for the close button while it is shown.
  void OnUpdate() override;

 private:
  void ShowAwardOf(int iconIndex);
  void RunViewMode(int storedDayNumber, int dayNumber);
  // False when today's award was already given (the scene is left).
  bool RunAwardMode(int dayNumber);
  static void ScaleCheckMark(Engine::Object* checkMark, float scale);

  std::vector<Engine::Subscription> mClicks;
};
