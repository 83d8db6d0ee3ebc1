#include "rewards/VideoAdGate.h"

#include <utility>

#include "data/preferences/CryptoPrefs.h"

namespace {
VideoAdGate::Source* gSource = nullptr;
}  // namespace

void VideoAdGate::SetSource(Source* source) { gSource = source; }

bool VideoAdGate::IsAwardedAdValid() { return gSource && gSource->IsAwardedAdValid(); }

void VideoAdGate::ShowAwardedAd(std::function<void()> finishAction, std::function<void()> cancelAction,
                                bool updateShowAdCount) {
  if (gSource) gSource->ShowAwardedAd(std::move(finishAction), std::move(cancelAction), updateShowAdCount);
}

void VideoAdGate::SetAdOff() {
  CryptoPrefs::SetBool("AdIsOff", true);
  CryptoPrefs::Save();
}
