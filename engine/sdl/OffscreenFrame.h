#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RgbImage.h"

struct SDL_Renderer;

namespace Engine {

class SdlDrawer;

// A frame drawn by SDL's software renderer onto a surface: what a window
// would show, without a display. The headless backend and tests draw here
// and read the pixels back.
class OffscreenFrame {
 public:
  // `fontPath` "" looks the Chinese-capable font up with fontconfig.
  OffscreenFrame(int width, int height, const std::string& fontPath = "");
  ~OffscreenFrame();
  OffscreenFrame(const OffscreenFrame&) = delete;
  OffscreenFrame& operator=(const OffscreenFrame&) = delete;

  bool Ok() const { return mDrawer != nullptr; }
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  void Draw(const DrawList& list);
  RgbImage Capture() const;
  SdlDrawer* Drawer() { return mDrawer.get(); }
  // The software renderer drawing on the frame; null when it failed.
  SDL_Renderer* Renderer() const;

 private:
  struct Target;
  int mWidth;
  int mHeight;
  std::unique_ptr<Target> mTarget;
  std::unique_ptr<SdlDrawer> mDrawer;
};

}  // namespace Engine
