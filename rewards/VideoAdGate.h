#pragma once

#include <functional>

// What the gifts and the shop ask of the advertising facade: whether a
// rewarded video is ready, showing one, and switching advertisements off
// after a purchase. One place to ask, so the rewards follow the facade's
// rules (no network in a slot, no video) wherever it is. A source set here
// answers instead, for tests and demos.
class VideoAdGate {
 public:
  class Source {
   public:
    virtual ~Source() = default;
    virtual bool IsAwardedAdValid() = 0;
    // Runs finishAction once the video was watched to its end, cancelAction
    // when it was not.
    virtual void ShowAwardedAd(std::function<void()> finishAction, std::function<void()> cancelAction,
                               bool updateShowAdCount) = 0;
  };

  // Null goes back to the facade (AdManager).
  static void SetSource(Source* source);

  static bool IsAwardedAdValid();
  // Without a video neither action runs.
  static void ShowAwardedAd(std::function<void()> finishAction, std::function<void()> cancelAction,
                            bool updateShowAdCount);
  // Writes "AdIsOff" and flushes it, so the switch holds from the next start.
  static void SetAdOff();
};
