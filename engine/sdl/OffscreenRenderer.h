#pragma once

#include <memory>
#include <string>

#include "engine/headless/FrameRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSource.h"

namespace Engine {

class HeadlessBackend;
class OffscreenFrame;

// Gives the headless backend real pictures: each frame is composed from the
// world at the backend's screen size, and drawn in software only when its
// pixels are asked for (a capture, a screenshot, a look at the frame), since
// most headless frames are never looked at. Attaches itself to the backend
// and becomes the frame source for screenshots while alive.
class OffscreenRenderer : public FrameRenderer, public FrameSource {
 public:
  explicit OffscreenRenderer(HeadlessBackend& backend);
  ~OffscreenRenderer() override;

  void DrawScene(World& world, Vector2 screenSize) override;
  void Present(World& world, Vector2 screenSize) override;
  RgbImage CaptureFrame() override;
  // The last frame as a PNG file; false (logged) on failure.
  bool SaveScreenshot(const std::string& path);

  const DrawList& LastDrawList() const { return mList; }
  // The last presented frame, drawn; null before the first.
  OffscreenFrame* Frame();

 private:
  // Draws the last presented list if it has not been drawn yet.
  void DrawPending();

  HeadlessBackend& mBackend;
  std::unique_ptr<OffscreenFrame> mFrame;
  DrawList mList;
  std::string mFontPath;
  bool mPending = false;
  int mPendingWidth = 0, mPendingHeight = 0;
};

}  // namespace Engine
