/*
 * Checks a date's puzzle, fills the panel's texts from the resulting request and shows it. Open
 * stores the request that the play and copy buttons use later, so both do nothing until an Open
 * has succeeded.
 */
#include "menu/title/DailyPuzzlePanel.h"

#include <string>

#include "data/tables/TipText.h"
#include "engine/core/Object.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Text.h"
#include "game/playscreen/DailyRecord.h"
#include "game/playscreen/GameLogic.h"

bool DailyPuzzlePanel::Open(const DailyPuzzle::Date& date, std::string* error) {
  // Replaced before the test, so a failed Open also drops the previous date's request.
  mRequest = GameLogic::CheckDaily(date, error);
  if (!mRequest) return false;
  if (m_DateText) m_DateText->mText = DailyPuzzle::Text(date);
  if (m_ParText) {
    // A daily's set is small enough for the check: its par is always known.
    m_ParText->mText = mRequest->mSolution ? TipText::Get("谜题最少步数", static_cast<int>(mRequest->mSolution->Count()))
                                           : std::string();
  }
  // The streak is counted from today, whichever date is being opened.
  if (m_StreakText) m_StreakText->mText = TipText::Get("连胜天数", DailyRecord::Streak(DailyRecord::Today()));
  if (m_ResultText) {
    const int moves = DailyRecord::Moves(date);
    // Zero moves means not solved; writing an empty text clears the result of a date shown
    // earlier.
    m_ResultText->mText = moves > 0 ? TipText::Get("每日谜题已完成", moves) : std::string();
  }
  if (m_CodeText) m_CodeText->mText = mRequest->mCode;
  GetObject()->Show();
  return true;
}

bool DailyPuzzlePanel::IsOpen() const { return GetObject()->IsShownSelf(); }

void DailyPuzzlePanel::OnPlayBtn() {
  if (!mRequest) return;
  GameLogic::Load(*mRequest);
}

void DailyPuzzlePanel::OnCopyBtn() {
  if (mRequest) Engine::Clipboard::SetText(mRequest->mCode);
}

void DailyPuzzlePanel::OnCloseBtn() { GetObject()->Hide(); }
