// FramePacing: the front-end's frame schedule. A paced run steps the game by the time that passed on the
// runtime's clock since the last step (the runtime caps it at Runtime::kMaxDeltaTime), so game time keeps to the
// clock however long a frame takes to draw; it then waits until the next frame is due. An unpaced run (pictures
// made as fast as the machine goes) steps exactly one frame's time, so its pictures do not depend on the machine.
#pragma once

#include <functional>

namespace vork::platform {

class Runtime;

class FramePacing {
 public:
  using Sleep = std::function<void(double seconds)>;  // waits about that long (the desktop: SDL_Delay)

  FramePacing(Runtime& runtime, int framesPerSecond, bool paced, Sleep sleep);

  // One frame of game time: the gap since the last step (paced), or 1/framesPerSecond (unpaced).
  void StepGame();
  // Paced: waits until the next frame is due. A frame that ends later than that starts the schedule afresh
  // rather than hurrying the frames after it (the game time it missed is in the next step already).
  void WaitForNextFrame();

  double FrameSeconds() const { return frameSeconds_; }

 private:
  Runtime& runtime_;
  double frameSeconds_;
  bool paced_;
  Sleep sleep_;
  bool started_ = false;
  double nextDue_ = 0;  // on the runtime's monotonic clock
};

}  // namespace vork::platform
