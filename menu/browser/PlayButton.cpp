/*
 * Turns a press on the button into one of two events. Pressing records where finger and button
 * were. OnUpdate moves the button with the finger and fires once it reaches 40% of the canvas
 * width. Releasing decides the rest: 20% or more fires by side, a tap picks by progress, and
 * anything else starts the return to x = 0. mEntered keeps the release from firing again after a
 * crossing.
 */
#include "menu/browser/PlayButton.h"

#include <algorithm>
#include <cmath>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "menu/browser/PingPongAnim.h"
#include "services/events/EventMgr.h"
#include "services/helpers/H.h"
#include "services/helpers/PluginUtil.h"
#include "services/sound/SoundMgr.h"

void PlayButton::OnCreated() { mRectTranform = GetComponent<Engine::RectTransform>(); }

void PlayButton::OnShown() {
  mIsPointerDown = false;
  mEntered = false;
  SetButtonX(0);
  mResetPos = false;
  if (m_PingPongAnim) m_PingPongAnim->Play();
}

float PlayButton::ButtonX() const { return mRectTranform ? mRectTranform->mAnchoredPosition.x : 0; }

void PlayButton::SetButtonX(float x) {
  if (mRectTranform) mRectTranform->mAnchoredPosition.x = x;
}

void PlayButton::OnPointerDown() {
  mIsPointerDown = true;
  mEntered = false;
  mMouseDownPos = H::PointerPosition();
  // Taken from the current position, so a button caught while swinging or sliding back does not
  // jump to the finger.
  mMouseDownButtonPos = {ButtonX(), mRectTranform ? mRectTranform->mAnchoredPosition.y : 0, 0};
  mMouseDownMoveXDelta = 0;
  mResetPos = false;
}

void PlayButton::OnPointerUp() {
  if (!mIsPointerDown) return;
  mIsPointerDown = false;
  if (mEntered) return;
  const float x = ButtonX();
  if (x >= 0.2f * mCanvasWidth) {
    EnterNextGame();
  } else if (x <= -0.2f * mCanvasWidth) {
    EnterCategoryUI();
  } else if (mMouseDownMoveXDelta <= 5) {
    // A returning player has a level behind them and most likely wants to
    // pick one; a new one wants to play at once.
    if (LevelCategoryPackMgr::GetLevelStars(1) > 0) {
      EnterCategoryUI();
    } else {
      EnterNextGame();
    }
    SoundMgr::PlaySoundEffect("ButtonClick", 1);
  } else {
    mResetPos = true;
  }
}

void PlayButton::OnUpdate() {
  if (mIsPointerDown && !mEntered) {
    // Stop comes before SetButtonX: by PingPongAnim's contract it puts the element back at rest,
    // which would undo the drag if done afterwards.
    if (m_PingPongAnim) m_PingPongAnim->Stop();
    const float screenWidth = std::max(1.0f, Engine::Screen::Width());
    const float dx = H::PointerPosition().x - mMouseDownPos.x;
    // Pointer distance becomes canvas units: 270 on a screen 1080 wide is a quarter, so 160 of 640
    // units.
    const float x = mMouseDownButtonPos.x + mCanvasWidth * (dx / screenWidth);
    SetButtonX(x);
    if (x >= 0.4f * mCanvasWidth) {
      mEntered = true;
      EnterNextGame();
    } else if (x <= -0.4f * mCanvasWidth) {
      mEntered = true;
      EnterCategoryUI();
    }
    const float travel = std::fabs(dx);
    // Plays as the travel passes from under 5 to 5 or more, so holding the button out does not
    // repeat it.
    if (mMouseDownMoveXDelta < 5 && travel >= 5) SoundMgr::PlaySoundEffect("BlockSlide", 1);
    mMouseDownMoveXDelta = travel;
  }
  if (mResetPos) {
    const float x = ButtonX(), step = 200 * Engine::Time::DeltaTime();
    // Clamping at 0 prevents overshoot and makes the exact comparison below work; from 100 units
    // out the return takes half a second.
    const float next = x > 0 ? std::max(0.0f, x - step) : std::min(0.0f, x + step);
    SetButtonX(next);
    if (next == 0) {
      mResetPos = false;
      if (m_PingPongAnim) m_PingPongAnim->Play();
    }
  }
}

void PlayButton::EnterNextGame() {
  PluginUtil::TouchFeedBack();
  EventMgr::FireEvent("OnEnterNextGame");
}

void PlayButton::EnterCategoryUI() {
  PluginUtil::TouchFeedBack();
  EventMgr::FireEvent("OnEnterCategoryUI");
}
