#pragma once

#include <string>

#include "engine/core/Component.h"

// Saves screenshots as PNG files in the player's pictures folder, under
// "Shunt/", and says where in a tip. An existing picture is never replaced:
// a name already taken gets " (2)", " (3)" … before its extension.
class ScreenCapture : public Engine::Component {
 public:
  static ScreenCapture* mInstance;

  // The folder, ending in "/"; set when the component is created.
  std::string mFilePath;

  // The path the picture will have ("" without a capture component); the
  // screen is read at the end of this frame.
  static std::string Take(const std::string& fileName);
  // The pictures folder as xdg-user-dir reads it (the desktop's
  // user-dirs.dirs, else the variable XDG_PICTURES_DIR), else "~/Pictures";
  // then "/Shunt/".
  static std::string DefaultFolder();

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  std::string FreePath(const std::string& fileName) const;
  Engine::Routine CaptureAtEndOfFrame(std::string path);
};
