/*
 * Take picks a free file name at once and returns it, while a routine on the shown instance reads
 * the frame later and writes the file. The folder is worked out once, on creation, from the
 * desktop's settings and the environment. A failure in the routine reaches only the log, so a
 * returned path does not prove that a picture exists.
 */
#include "services/scene/controls/ScreenCapture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "data/tables/StringMgr.h"
#include "engine/timing/Wait.h"
#include "engine/log/Log.h"
#include "engine/render/FrameSource.h"
#include "engine/render/RgbImage.h"
#include "engine/sdl/PngFile.h"
#include "services/tips/GameTipMgr.h"

namespace fs = std::filesystem;

ScreenCapture* ScreenCapture::mInstance = nullptr;

namespace {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME gives the working directory.
  return home && *home ? home : ".";
}

// The pictures entry of the desktop's user-dirs.dirs, with $HOME expanded;
// empty when the file or the entry is missing.
std::string PicturesFromUserDirs() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string file = (config && *config ? std::string(config) : HomeFolder() + "/.config") + "/user-dirs.dirs";
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::string key = "XDG_PICTURES_DIR=";
    // Only a line that begins with the key counts, which passes over commented-out entries; the
    // first match wins.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // An entry of "$HOME/Photos" in quotes loses the quotes, then its first five characters, and
    // becomes the home folder plus "/Photos".
    if (value.rfind("$HOME", 0) == 0) value = HomeFolder() + value.substr(5);
    return value;
  }
  return {};
}

}  // namespace

std::string ScreenCapture::DefaultFolder() {
  std::string pictures = PicturesFromUserDirs();
  // The variable is consulted only when the file gave nothing.
  if (const char* variable = std::getenv("XDG_PICTURES_DIR"); pictures.empty() && variable && *variable) {
    pictures = variable;
  }
  if (pictures.empty()) pictures = HomeFolder() + "/Pictures";
  return pictures + "/Shunt/";
}

void ScreenCapture::OnCreated() { mFilePath = DefaultFolder(); }

void ScreenCapture::OnShown() { mInstance = this; }

void ScreenCapture::OnHidden() {
  // Another capture component may have taken over since, and its registration must survive.
  if (mInstance == this) mInstance = nullptr;
}

std::string ScreenCapture::FreePath(const std::string& fileName) const {
  std::string stem = fileName;
  // The extension is cut so that the number goes before it: "a.png" becomes "a", then "a (2).png"
  // if "a.png" exists.
  if (stem.size() >= 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
  std::error_code error;
  std::string path = mFilePath + stem + ".png";
  // The error_code overload does not throw; a failed check counts as a free name and ends the
  // loop.
  for (int n = 2; fs::exists(path, error); ++n) path = mFilePath + stem + " (" + std::to_string(n) + ").png";
  return path;
}

std::string ScreenCapture::Take(const std::string& fileName) {
  if (!mInstance) return "";
  const std::string path = mInstance->FreePath(fileName);
  mInstance->StartRoutine(mInstance->CaptureAtEndOfFrame(path));
  return path;
}

// The path is taken by value because the routine outlives Take, whose local string is gone when it
// resumes.
Engine::Routine ScreenCapture::CaptureAtEndOfFrame(std::string path) {
  co_await Engine::WaitForEndOfFrame();
  Engine::FrameSource* source = Engine::FrameSource::Current();
  const Engine::RgbImage image = source ? source->CaptureFrame() : Engine::RgbImage{};
  std::string error;
  std::error_code made;
  fs::create_directories(fs::path(path).parent_path(), made);
  if (image.width == 0 || image.height == 0) {
    error = "no frame to capture";
  } else if (made) {
    // A folder that already exists sets no error here.
    error = made.message();
  } else if (!Engine::PngFile::SaveRgb(image.bytes.data(), image.width, image.height, path, &error) && error.empty()) {
    error = "the picture could not be written";
  }
  if (!error.empty()) {
    Engine::Log::Error("Saving screenshot failed:" + error);
    co_return;
  }
  Engine::Log::Info("Screenshot Saved:" + path);
  GameTipMgr::AddTextTip(StringMgr::Get("截图标题"), StringMgr::Get("截图保存提示") + path);
}
