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
// world and drawn in software at the backend's screen size. Attaches itself
// to the backend and becomes the frame source for screenshots while alive.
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
  OffscreenFrame* Frame() { return mFrame.get(); }

 private:
  HeadlessBackend& mBackend;
  std::unique_ptr<OffscreenFrame> mFrame;
  DrawList mList;
  std::string mFontPath;
};

}  // namespace Engine
