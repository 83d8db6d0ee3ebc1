#include "engine/core/FrameLoop.h"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
  FrameLoop::Frame frame;
  FrameLoop::Finish finish;
};

void RunBrowserFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  int status = 0;
  {
    // Gone before the exit, which unwinds no destructor.
    const std::unique_ptr<BrowserLoop> ended(loop);
    status = ended->finish();
  }
  // The page learns the status through Module.onExit.
  emscripten_force_exit(status);
}

}  // namespace

int FrameLoop::Run(Frame frame, Finish finish, Pace) {
  auto* loop = new BrowserLoop{std::move(frame), std::move(finish)};
  // Frames at the display's own rate.
  emscripten_set_main_loop_arg(&RunBrowserFrame, loop, 0, 1);
  return 0;
}

#else

int FrameLoop::Run(Frame frame, Finish finish, Pace pace) {
  while (frame()) {
    if (pace) pace();
  }
  return finish();
}

#endif

}  // namespace Engine
