/*
 * Forwards rewarded video requests to gSource when one is set and to AdManager otherwise, choosing
 * anew at each call.
 */
#include "rewards/VideoAdGate.h"

#include <utility>

#include "rewards/AdManager.h"

namespace {
// Not owned: whoever sets a source must keep it alive until it is replaced or cleared.
VideoAdGate::Source* gSource = nullptr;
}  // namespace

void VideoAdGate::SetSource(Source* source) { gSource = source; }

bool VideoAdGate::IsAwardedAdValid() { return gSource ? gSource->IsAwardedAdValid() : AdManager::IsAwardedAdValid(); }

void VideoAdGate::ShowAwardedAd(std::function<void()> finishAction, std::function<void()> cancelAction,
                                bool updateShowAdCount) {
  if (gSource) {
    gSource->ShowAwardedAd(std::move(finishAction), std::move(cancelAction), updateShowAdCount);
  } else {
    AdManager::ShowAwardedAd(std::move(finishAction), std::move(cancelAction), updateShowAdCount);
  }
}

// Goes to AdManager even while a source is set, as Source has no such call.
void VideoAdGate::SetAdOff() { AdManager::SetAdOff(); }
