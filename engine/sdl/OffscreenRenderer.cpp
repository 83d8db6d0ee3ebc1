/*
 * Keeps the latest composed draw list and turns it into pixels late. DrawScene and Present fill
 * the list, Present marks it pending, and the first request for the frame draws it and clears the
 * mark, so further requests reuse the same pixels. An active overlay forces the drawing at once.
 */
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
  // Another source may have registered since; it must stay in place.
  if (FrameSource::Current() == this) FrameSource::SetCurrent(nullptr);
}

void OffscreenRenderer::DrawScene(World& world, Vector2 screenSize) {
  FrameComposer::ComposeWorld(world, screenSize, mList);
}

void OffscreenRenderer::Present(World& world, Vector2 screenSize) {
  FrameComposer::ComposeOverlay(world, screenSize, mList);
  mPendingWidth = static_cast<int>(screenSize.x);
  mPendingHeight = static_cast<int>(screenSize.y);
  mPending = true;
  // An overlay (the editor's panels) renders its own frame's state into the
  // renderer, so it cannot wait for a later look.
  if (SdlOverlay::Current()) DrawPending();
}

void OffscreenRenderer::DrawPending() {
  if (!mPending) return;
  // Cleared before drawing, so the overlay is rendered once for each presented frame.
  mPending = false;
  // The surface has a fixed size, so a changed screen size needs a new frame.
  if (!mFrame || mFrame->Width() != mPendingWidth || mFrame->Height() != mPendingHeight)
    mFrame = std::make_unique<OffscreenFrame>(mPendingWidth, mPendingHeight, mFontPath);
  mFrame->Draw(mList);
  if (SdlOverlay* overlay = SdlOverlay::Current(); overlay && mFrame->Renderer()) overlay->Render(mFrame->Renderer());
}

OffscreenFrame* OffscreenRenderer::Frame() {
  DrawPending();
  return mFrame.get();
}

RgbImage OffscreenRenderer::CaptureFrame() {
  DrawPending();
  return mFrame ? mFrame->Capture() : RgbImage{};
}

bool OffscreenRenderer::SaveScreenshot(const std::string& path) {
  const RgbImage image = CaptureFrame();
  // Reported when the capture is empty, since SaveRgb is then skipped.
  std::string error = "no frame drawn yet";
  if (image.width > 0 && PngFile::SaveRgb(image.bytes.data(), image.width, image.height, path, &error)) return true;
  Log::Error("Saving screenshot failed:" + error);
  return false;
}

}  // namespace Engine
