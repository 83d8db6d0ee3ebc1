/*
 * Plays the win screen as one long routine, WinSequence, which resets the widgets, reveals them
 * step by step and ends in a countdown, an offer or a wait for a button. Entering the state stops
 * the music, may show an advertisement, starts that routine and reports the play. The buttons and
 * the countdown's end all leave through CloseThen, which lifts the panel away before it runs the
 * chosen action. The drop and the lift share mWinPanelInitPos, the panel's resting place, so the
 * sequence must have stored it before a closing animation can play.
 */
#include "game/playscreen/GS_Result.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BoardData.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/TipText.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boardview/Board.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/MenuReturn.h"
#include "game/playscreen/PanelMotion.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/AdmobvideoReward.h"
#include "rewards/ads/FacebookAdManager.h"
#include "rewards/gifts/OpenGiftPanel.h"
#include "rewards/gifts/PassLevelRewardMgr.h"
#include "services/analytics/UmengMgr.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"
#include "services/scene/effects/EffectCreator.h"
#include "services/sound/SoundMgr.h"

namespace {

// Scene fields may be unset; the null check here spares the callers a test for each one.
void SetShown(Engine::Object* object, bool shown) {
  if (object) object->SetShown(shown);
}

}  // namespace

// Levels 6, 9, 12, 14, 16 and 18 give an interstitial, and 21 and above a rewarded video. The rest
// give none, among them 20 and the 0 that OnStateEnter passes for a play without a level.
GS_Result::EAdAfterWin GS_Result::AdScheduleFor(uint16_t levelID) {
  if ((levelID >= 6 && levelID <= 12 && levelID % 3 == 0) || (levelID >= 13 && levelID <= 19 && levelID % 2 == 0)) {
    return EAdAfterWin::Interstitial;
  }
  return levelID >= 21 ? EAdAfterWin::RewardedVideo : EAdAfterWin::None;
}

// One star takes the middle place, index 1, and two take the outer places, so the row stays
// symmetrical. Anything above three is treated as three.
std::vector<int> GS_Result::StarIndicesFor(int stars) {
  if (stars <= 0) return {};
  if (stars == 1) return {1};
  if (stars == 2) return {0, 2};
  return {0, 1, 2};
}

bool GS_Result::PlayWasBest() const { return GameLogic::mInstance && GameLogic::mInstance->mCurPlayIsBestMoves; }

void GS_Result::OnShown() {
  EventMgr::AddEventHandler("ShakePhoneEvent", EventCallBack(this, &GS_Result::OnShakePhone));
  SetShown(m_Win_OpenGiftPanel, false);
  if (m_Win_AutoNextLevelProgress) m_Win_AutoNextLevelProgress->SetValue(0);
}

void GS_Result::OnHidden() {
  if (m_ResultUI_Win && !GetObject()->IsDying()) m_ResultUI_Win->Hide();
  // Pairs with the registration in OnShown, so the same object and method must be named in both
  // places.
  EventMgr::RemoveEventHandler("ShakePhoneEvent", EventCallBack(this, &GS_Result::OnShakePhone));
  // The flag is set at the end of WinSequence, together with PageBegin. Leaving before that point
  // sends no PageEnd without its beginning.
  if (mSendBeginPage) {
    UmengMgr::PageEnd("Result");
    mSendBeginPage = false;
  }
}

void GS_Result::OnStateExit(const std::string& param) {
  (void)param;
  if (m_ResultUI_Win && !GetObject()->IsDying()) m_ResultUI_Win->Hide();
}

void GS_Result::OnStateEnter(const std::string& param) {
  (void)param;
  SoundMgr::StopMusic(true);
  const uint16_t level = GameLogic::mCurLevelData ? GameLogic::mCurLevelData->LevelID() : 0;
  switch (AdScheduleFor(level)) {
    case EAdAfterWin::Interstitial: FacebookAdManager::ShowInterstitial(); break;
    case EAdAfterWin::RewardedVideo: AdmobvideoReward::ShowRewardAdd(); break;
    case EAdAfterWin::None: break;
  }
  SetShown(m_ResultUI_Win, true);
  StartRoutine(WinSequence());
  if (PlayWasBest()) {
    UmengMgr::FinishLevel(UmengMgr::LevelName(level));
  } else {
    UmengMgr::FailedLevel(UmengMgr::LevelName(level));
  }
}

Engine::Routine GS_Result::WinSequence() {
  // 1. Everything in its starting place.
  m_Win_NeedToHideWhenOpenGift.clear();
  const GameLogic* logic = GameLogic::mInstance;
  const int stars = logic ? logic->mCurPlayStars : 0;
  // Read once, so that the title, the crown and the choice of what follows agree through the whole
  // sequence.
  const bool best = PlayWasBest();
  SetShown(m_Win_Title_Perfect, best);
  SetShown(m_Win_Title_Passed, !best);
  if (m_Win_BlackBg) m_Win_BlackBg->mColor.a = 0;
  for (Engine::Object* star : m_Win_Stars) {
    if (!star) continue;
    star->Hide();
    star->SetLocalScale(Engine::Vector3::One());
  }
  // The crown step hides this place, so a new run has to bring it back.
  SetShown(m_Win_MiddleStarBg, true);
  if (m_Win_Crown) {
    m_Win_Crown->Hide();
    m_Win_Crown->SetLocalScale(Engine::Vector3::One());
  }
  const Level* level = GameLogic::mCurLevelData;
  const auto* board = logic && logic->mBoard ? logic->mBoard->mBoardData.get() : nullptr;
  if (m_Win_MovesText) m_Win_MovesText->mText = std::to_string(logic ? logic->mUsedMovesWhenFinish : 0);
  if (m_Win_BestText) m_Win_BestText->mText = std::to_string(level ? level->mBestPlayMoves : 0);
  if (m_Win_PerfectText) m_Win_PerfectText->mText = std::to_string(board ? board->mUseSteps : 0);
  for (Engine::Object* object :
       {m_Win_Moves, m_Win_Best, m_Win_Perfect, m_Win_ShakeGiftPanel, m_Win_OpenGiftPanel, m_Win_WatchAdPanel}) {
    SetShown(object, false);
  }
  for (Engine::Object* button : m_Win_BottomButtons) SetShown(button, false);
  if (m_Win_AutoNextLevelProgress) {
    m_Win_AutoNextLevelProgress->SetValue(0);
    // The bar appears when its count begins: one waiting at 0 behind an
    // offer reads as stuck.
    SetShown(m_Win_AutoNextLevelProgress->GetObject(), false);
  }
  if (m_Win_Panel) {
    // A zero vector means the place is not stored yet. It is taken only then, because a later run
    // could find the panel lifted by the closing animation and take that for its rest.
    if (mWinPanelInitPos == Engine::Vector3::Zero()) mWinPanelInitPos = PanelMotion::PositionOf(m_Win_Panel);
    PanelMotion::SetPositionOf(m_Win_Panel, PanelMotion::Offset(m_Win_Panel, mWinPanelInitPos, {0, kPanelLift, 0}));
  }

  // 2. The dark background, one unit of opacity a second.
  if (m_Win_BlackBg) {
    // Adding the frame's seconds makes the fade last about 0.9 seconds at any frame rate. The last
    // frame may overshoot, say from 0.89 to 0.91, and the line after the loop sets it back to
    // kDarkAlpha.
    while (m_Win_BlackBg->mColor.a < kDarkAlpha) {
      m_Win_BlackBg->mColor.a += Engine::Time::DeltaTime();
      co_await Engine::WaitForNextFrame();
    }
    m_Win_BlackBg->mColor.a = kDarkAlpha;
  }

  // 3. The panel drops in.
  if (logic && logic->mBoard) logic->mBoard->SetExitLightVisible(false);
  EffectCreator::CreateEffect("Win");
  // The wait below lasts as long as this move, so the stars start on a panel that has come to
  // rest.
  if (m_Win_Panel) PanelMotion::MoveTo(m_Win_Panel, mWinPanelInitPos, 0.5f).SetEase(Engine::Ease::OutExpo);
  co_await Engine::WaitForSeconds(0.5);

  // 4. The stars, one by one.
  SoundMgr::PlaySoundEffect("GameWin", 1.0f);
  int shown = 0;
  for (int index : StarIndicesFor(stars)) {
    // A place that is unset in the scene is passed over without a sound or a pause.
    if (index >= static_cast<int>(m_Win_Stars.size()) || !m_Win_Stars[index]) continue;
    Engine::Object* star = m_Win_Stars[index];
    star->Show();
    if (Engine::Object* glow = EffectCreator::CreateEffect("StarGlow")) {
      const Engine::Vector3 at = PanelMotion::WorldCenterOf(star);
      glow->SetPosition({at.x, at.y, at.z - 0.5f});
      // The glow belongs to this win screen.
      glow->SetParent(GetObject(), true);
      m_Win_NeedToHideWhenOpenGift.push_back(glow->GetRef());
      if (index == 1) mMiddleStarGlow = glow->GetRef();
    }
    // The sound's number counts stars shown, not places: two stars at indices 0 and 2 play
    // "StarShow1" and "StarShow2".
    SoundMgr::PlaySoundEffect("StarShow" + std::to_string(++shown), 1.0f);
    co_await Engine::WaitForSeconds(0.3);
  }
  co_await Engine::WaitForSeconds(0.3);

  // 5. The numbers.
  SetShown(m_Win_Moves, true);
  co_await Engine::WaitForSeconds(0.1);
  SetShown(m_Win_Best, true);
  co_await Engine::WaitForSeconds(0.1);
  SetShown(m_Win_Perfect, true);

  // 6. The crown for a play as short as the solution.
  if (best) {
    co_await Engine::WaitForSeconds(0.3);
    SetShown(m_Win_Crown, true);
    SetShown(m_Win_MiddleStarBg, false);
    // The crown takes the middle place, so the star, its background and its glow all have to go.
    // The glow also leaves the list that the gift hides and shows again.
    if (m_Win_Stars.size() > 1) SetShown(m_Win_Stars[1], false);
    if (Engine::Object* glow = mMiddleStarGlow.Get()) {
      std::erase(m_Win_NeedToHideWhenOpenGift, mMiddleStarGlow);
      Engine::Object::Destroy(glow);
    }
    SoundMgr::PlaySoundEffect("CrownShow", 1.0f);
    co_await Engine::WaitForSeconds(0.1);
    co_await Engine::WaitForSeconds(0.3);
  } else {
    SoundMgr::PlaySoundEffect("Lose", 1.0f);
    co_await Engine::WaitForSeconds(0.3);
  }

  // 7. The way on.
  for (Engine::Object* button : m_Win_BottomButtons) SetShown(button, true);
  PassLevelRewardMgr::OnNewLevelPassed();

  // 8. A gift or a video offer, or the next level by itself.
  if (!AdManager::IsAwardedAdValid()) {
    if (best) {
      co_await Engine::WaitForSeconds(1.0);
      StartAutoNextLevel();
    }
  } else if (GlobalData::sCurLevel % 5 == 0) {
    co_await Engine::WaitForSeconds(1.0);
    Offer(m_Win_ShakeGiftPanel);
  } else {
    co_await Engine::WaitForSeconds(1.0);
    Offer(m_Win_WatchAdPanel);
  }

  // 9.
  UmengMgr::PageBegin("Result");
  mSendBeginPage = true;
}

void GS_Result::Offer(Engine::Object* panel) {
  if (!panel) return;
  // The resting place must be read before the panel is moved down, as it is the target of the
  // slide back up.
  const Engine::Vector3 rest = PanelMotion::PositionOf(panel);
  panel->Show();
  PanelMotion::SetPositionOf(panel, PanelMotion::Offset(panel, rest, {0, -kOfferDrop, 0}));
  PanelMotion::MoveTo(panel, rest, 0.2f).SetEase(Engine::Ease::OutExpo);
}

void GS_Result::StartAutoNextLevel() {
  // The gift's and the video's callbacks also come here and may arrive when this screen is no
  // longer shown; no count may start then.
  if (!GetObject()->IsShownInHierarchy()) return;
  // Ends a count already under way, so a second call starts over instead of running two side by
  // side.
  StopRoutine(mAutoNext);
  mAutoNext = StartRoutine(AutoNextLevel());
}

Engine::Routine GS_Result::AutoNextLevel() {
  if (m_Win_AutoNextLevelProgress) m_Win_AutoNextLevelProgress->SetValue(0);
  const uint16_t next = static_cast<uint16_t>(GlobalData::sCurLevel + 1);
  // A puzzle code has no next level.
  if (!GameLogic::mCurLevelData || !LevelCategoryPackMgr::IsLevelAvailable(next) || !PlayWasBest()) co_return;
  mAutoNextRunning = true;
  if (m_Win_AutoNextLevelProgress) SetShown(m_Win_AutoNextLevelProgress->GetObject(), true);
  float progress = 0;
  while (progress < 1) {
    ShowSecondsLeft(progress);
    // Each frame adds its share of the delay: 0.03 seconds out of 3 adds 0.01.
    progress += Engine::Time::DeltaTime() / mAutoNextLevelDelayTime;
    if (m_Win_AutoNextLevelProgress) m_Win_AutoNextLevelProgress->SetValue(progress);
    co_await Engine::WaitForNextFrame();
  }
  mAutoNextRunning = false;
  // This leads to CloseThen, which stops mAutoNext, the handle of this very routine, so no further
  // work should be placed after the call.
  OnNextBtn();
}

void GS_Result::ShowSecondsLeft(float progress) {
  if (!m_Win_AutoNextLevelText) return;
  // Rounds up to whole seconds: with a delay of 3, progress 0 gives 3 and 0.5 gives 2, from 1.5.
  // The lower limit of 1 keeps a 0 off the screen.
  const int left = static_cast<int>(std::ceil((1 - std::clamp(progress, 0.0f, 1.0f)) * mAutoNextLevelDelayTime));
  m_Win_AutoNextLevelText->mText = TipText::Get(kAutoNextRef, std::max(left, 1));
}

void GS_Result::PlayCloseWinPanelAnimation(float animTime) {
  if (!m_Win_Panel || mWinPanelInitPos == Engine::Vector3::Zero()) return;
  // Escape can close the screen while the panel is still dropping in; the old move must end or
  // both would pull at the panel.
  Engine::Tween::KillAll(m_Win_Panel);
  PanelMotion::MoveTo(m_Win_Panel, PanelMotion::Offset(m_Win_Panel, mWinPanelInitPos, {0, kPanelLift, 0}), animTime)
      .SetEase(Engine::Ease::InQuad);
}

void GS_Result::CloseThen(std::function<void()> action) {
  // One way out: a second press while the panel leaves changes nothing.
  if (mClosing) return;
  mClosing = true;
  StopRoutine(mAutoNext);
  mAutoNextRunning = false;
  PlayCloseWinPanelAnimation(kCloseSeconds);
  // The delay equals the lift's length, so the action runs once the panel is away. It may run when
  // this state is gone, which is why the callers' lambdas capture no pointer to it.
  EventMgr::DelayAction(std::move(action), kCloseSeconds);
}

void GS_Result::OnRestartBtn() {
  CloseThen([] { GameLogic::PlayAgain(); });
}

void GS_Result::OnMainMenuBtn() {
  CloseThen([] { MenuReturn::LoadMenu(); });
}

void GS_Result::OnNextBtn() {
  const uint16_t next = static_cast<uint16_t>(GlobalData::sCurLevel + 1);
  // A puzzle code and the last available level have nothing to follow them, so both lead to the
  // menu.
  if (!GameLogic::mCurLevelData || !LevelCategoryPackMgr::IsLevelAvailable(next)) {
    OnMainMenuBtn();
    return;
  }
  CloseThen([next] { GameLogic::LoadLevel(next); });
}

void GS_Result::OnClickShakePhonePanel() { OnShakePhone({}); }

void GS_Result::OnShakePhone(const std::any& param) {
  (void)param;
  // Ignored while the gift is open: a second pass would find the buttons already hidden, store an
  // empty list in the closing callback and leave them hidden afterwards.
  if (!m_Win_OpenGiftPanel || m_Win_OpenGiftPanel->IsShownSelf()) return;
  SoundMgr::PlaySoundEffect("ShakePhone", 1.0f);
  m_Win_OpenGiftPanel->Show();
  SetShown(m_Win_ShakeGiftPanel, false);
  for (const auto& object : m_Win_NeedToHideWhenOpenGift) SetShown(object.Get(), false);
  // The gift's card covers the buttons but not their captions, which would
  // hang there on their own.
  std::vector<Engine::Ref<Engine::Object>> buttons;
  for (Engine::Object* button : m_Win_BottomButtons) {
    // Only buttons shown at this moment are remembered, so closing the gift does not reveal one
    // that was hidden before.
    if (button && button->IsShownSelf()) buttons.push_back(button->GetRef());
    SetShown(button, false);
  }
  auto self = GetRef();
  OpenGiftPanel::mActionWhenClose = [self, this, buttons] {
    // The panel may close after this state is destroyed; the ref has to be tested before any
    // member is touched.
    if (!self) return;
    for (const auto& object : m_Win_NeedToHideWhenOpenGift) SetShown(object.Get(), true);
    for (const auto& button : buttons) SetShown(button.Get(), true);
    StartAutoNextLevel();
  };
}

void GS_Result::OnClickWatchVideoGetBonusBtn() {
  if (!AdManager::IsAwardedAdValid()) return;
  auto self = GetRef();
  AdManager::ShowAwardedAd(
      [self, this] {
        // The item is granted before the ref is tested, so the reward counts even if the win
        // screen has gone by the time the video ends.
        GlobalData::AddTipItem(1, GlobalData::EItemSource::WatchAd);
        if (!self) return;
        SetShown(m_Win_WatchAdPanel, false);
        if (PlayWasBest()) StartAutoNextLevel();
      },
      {}, false);
}
