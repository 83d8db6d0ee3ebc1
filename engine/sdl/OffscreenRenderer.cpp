#include "engine/sdl/OffscreenRenderer.h"

#include "engine/graphics/FrameComposer.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/OffscreenFrame.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlOverlay.h"

namespace Engine {

OffscreenRenderer::OffscreenRenderer(HeadlessBackend& backend)
    : mBackend(backend), mFontPath(FontLocator::FindCjkFont()) {
  mBackend.SetFrameRenderer(this);
  FrameSource::SetCurrent(this);
}

OffscreenRenderer::~OffscreenRenderer() {
  mBackend.SetFrameRenderer(nullptr);
  if (FrameSource::Current() == this) FrameSource::SetCurrent(nullptr);
}

void OffscreenRenderer::DrawScene(World& world, Vector2 screenSize) {
  FrameComposer::ComposeWorld(world, screenSize, mList);
}

void OffscreenRenderer::Present(World& world, Vector2 screenSize) {
  FrameComposer::ComposeOverlay(world, screenSize, mList);
  const int w = static_cast<int>(screenSize.x), h = static_cast<int>(screenSize.y);
  if (!mFrame || mFrame->Width() != w || mFrame->Height() != h)
    mFrame = std::make_unique<OffscreenFrame>(w, h, mFontPath);
  mFrame->Draw(mList);
  if (SdlOverlay* overlay = SdlOverlay::Current(); overlay && mFrame->Renderer()) overlay->Render(mFrame->Renderer());
}

RgbImage OffscreenRenderer::CaptureFrame() { return mFrame ? mFrame->Capture() : RgbImage{}; }

bool OffscreenRenderer::SaveScreenshot(const std::string& path) {
  const RgbImage image = CaptureFrame();
  std::string error = "no frame drawn yet";
  if (image.width > 0 && PngFile::SaveRgb(image.bytes.data(), image.width, image.height, path, &error)) return true;
  Log::Error("Saving screenshot failed:" + error);
  return false;
}

}  // namespace Engine
