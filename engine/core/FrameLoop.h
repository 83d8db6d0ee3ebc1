#pragma once

#include <functional>

namespace Engine {

// The loop that drives the frames of a session. A desktop program calls the
// frame function back to back; a browser page must hand control back to the
// browser between frames, so there the page's animation-frame callback runs
// exactly one frame each time. The frame function answers false once the
// session is over; finish then runs once and answers the exit status.
//
// On the desktop pace runs between two frames (a window waits there until
// its next frame is due); a browser paces the frames itself.
//
// On the desktop Run returns that status. In a browser it never returns (the
// browser owns the loop; the caller's stack is abandoned, its destructors do
// not run) and the status ends the program from the last callback, so
// everything the two functions use must be kept in what they capture, not on
// the caller's stack.
class FrameLoop {
 public:
  using Frame = std::function<bool()>;
  using Finish = std::function<int()>;
  using Pace = std::function<void()>;

  static int Run(Frame frame, Finish finish, Pace pace = {});
};

}  // namespace Engine
