// Flows: small coroutines for start-up sequences spread over frames.
//   Flow LoadGame() { co_await WaitSeconds(1.0f); Restore(); co_await WaitFrames(5); HandOver(); }
//   StartFlow(LoadGame());
// Prefer member functions as flows: a lambda coroutine keeps a pointer to the lambda object, which must then
// outlive the flow. A flow body may only await the waits below. Each wait is checked in the flow phase of a later frame
// than the one in which it began, so every wait lasts at least one frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

namespace vork::platform {

class Runtime;
using FlowId = std::uint64_t;

// What a suspended flow is waiting for; set by the awaiters, tested by the runtime.
struct FlowWait {
  enum class Kind : std::uint8_t { None, Seconds, Frames, Until };
  Kind kind = Kind::None;
  std::uint64_t sinceFrame = 0;  // the frame in which the wait began
  std::uint64_t untilFrame = 0;  // Frames: first frame that resumes
  double untilTime = 0;          // Seconds: game time that resumes; Until: the deadline
  std::function<bool()> predicate;
  bool timedOut = false;
};

class Flow {
 public:
  struct promise_type {
    Flow get_return_object() { return Flow(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Runtime* runtime = nullptr;  // set when the flow is started
    FlowWait wait;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Flow(Flow&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Flow& operator=(Flow&& other) noexcept;
  Flow(const Flow&) = delete;
  Flow& operator=(const Flow&) = delete;
  ~Flow();

  // Hands the coroutine to its new owner (the runtime); the Flow is empty afterwards.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Flow(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Waits until the game time has advanced by `seconds` (0 or less: the next frame).
struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Flow::Handle flow) const;
  void await_resume() const noexcept {}
};

// Waits `frames` frames; 0 or less does not wait at all.
struct WaitFrames {
  explicit WaitFrames(int n) : frames(n) {}
  int frames;
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(Flow::Handle flow) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds (first tested in the next frame) or, with a timeout, until that many
// seconds of game time have passed. co_await yields true when the predicate held, false on time-out.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition, float timeout = std::numeric_limits<float>::infinity())
      : predicate(std::move(condition)), timeoutSeconds(timeout) {}
  std::function<bool()> predicate;
  float timeoutSeconds = std::numeric_limits<float>::infinity();
  Flow::Handle flow{};
  bool await_ready() const noexcept { return false; }
  void await_suspend(Flow::Handle h);
  bool await_resume() const noexcept { return !flow || !flow.promise().wait.timedOut; }
};

}  // namespace vork::platform
