#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/playscreen/PlayRequest.h"

namespace Engine {
class Text;
}

// The daily puzzle before it is played: its date, its par, the player's
// streak of days solved, the player's result when it is solved already, and
// its code, together so they can be read out or
// shared, with buttons to play it, to copy the code and to close. It sits on
// the panel's dialog object, which it shows and hides.
class DailyPuzzlePanel : public Engine::Component {
 public:
  Engine::Text* m_DateText = nullptr;
  Engine::Text* m_ParText = nullptr;
  Engine::Text* m_StreakText = nullptr;
  // The best result of the date, once solved; empty before.
  Engine::Text* m_ResultText = nullptr;
  Engine::Text* m_CodeText = nullptr;
  std::vector<Engine::Subscription> mWiring;

  // Makes (the first time) and shows the puzzle of a date; false, with the
  // reason for the player in *error and the panel left closed, when it
  // cannot be played.
  bool Open(const DailyPuzzle::Date& date, std::string* error);
  bool IsOpen() const;
  void OnPlayBtn();
  void OnCopyBtn();
  void OnCloseBtn();

 private:
  std::optional<PlayRequest> mRequest;
};
