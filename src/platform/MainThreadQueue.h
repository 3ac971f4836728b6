// Hands work from helper threads (the socket client's reconnect and ping loops) to the main thread, where
// the owner runs it once per frame in arrival order. The only locked object of the game.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vork::platform {

class MainThreadQueue {
 public:
  // Any thread.
  void Post(std::function<void()> work);
  // Main thread: runs everything posted before the call, oldest first. Work posted while draining waits
  // for the next call, so one frame's drain always ends.
  std::size_t Drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace vork::platform
