#pragma once

#include "engine/core/Component.h"

// The privacy notice: what the game keeps on this computer, and that its
// usage log never leaves it. Closing it records that it was seen.
class PrivacyDlg : public Engine::Component {
 public:
  // The notice was closed once ("ShowedPrivacy").
  static bool AlreadyShowed();
  void Close();

  // A notice under the canvas object, with its policy link when the build
  // has one, hidden until a scene shows it.
  static PrivacyDlg* CreateDialog(Engine::Object* canvas);
};
