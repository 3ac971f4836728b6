// TimeManager: the time source of the load hand-over. Every request is answered at once from the local clock
// (the runtime's, so tests and the headless runner set it); a time sent by the server is taken as the last
// time set but never answers a request.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Clock.h"
#include "platform/DateTime.h"

namespace vork {

class TimeManager {
 public:
  using Callback = std::function<void(platform::DateTime)>;

  explicit TimeManager(const platform::IClock& clock);

  // The last time set while it is valid; otherwise the universal clock plus the last difference.
  platform::DateTime CurrentTime() const;
  // Answers at once with the local now (the request is kept only while it is answered).
  void RequestServerTime(Callback callback);
  // A time from the server ("GetTimeResult"): remembered, and a pending request answered with it.
  void SetServerTime(platform::DateTime newTime);
  // The server could not give the time: answers a pending request from the clock.
  void FailedServerTime();

  platform::DateTime currentTimestamp{};
  std::int64_t serverClientDifference = 0;  // ticks: the last time set minus the universal clock then
  bool validServerTime = false;

 private:
  void Answer();

  const platform::IClock* clock_;
  Callback callback_;
};

}  // namespace vork
