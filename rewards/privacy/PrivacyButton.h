#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

// Opens the privacy policy in the desktop's browser.
class PrivacyButton : public Engine::Component {
 public:
  std::string m_PrivacyUrl;

  void OnClick();

 protected:
  void OnStart() override;

 private:
  Engine::Subscription mClick;
};
