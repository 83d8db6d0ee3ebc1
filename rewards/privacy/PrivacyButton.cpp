/*
 * Connects the click at start and hands the address to the platform; with an empty address it logs
 * an error and opens nothing.
 */
#include "rewards/privacy/PrivacyButton.h"

#include "engine/platform/Platform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

void PrivacyButton::OnStart() {
  if (auto* button = GetComponent<Engine::Button>()) mClick = button->onClick.Connect([this] { OnClick(); });
}

void PrivacyButton::OnClick() {
  if (m_PrivacyUrl.empty()) {
    Engine::Log::Error("PrivacyButton: the privacy policy has no address");
    return;
  }
  Engine::Platform::Current()->OpenURL(m_PrivacyUrl);
}
