// The runner's clock: the machine's, or a fixed start that moves only with game time (the same bytes every run).
#pragma once

#include <memory>
#include <optional>

#include "platform/Clock.h"
#include "platform/DateTime.h"

namespace vork::cli {

class RunClock final : public platform::IClock {
 public:
  explicit RunClock(std::optional<platform::DateTime> start) {
    if (start) {
      fake_ = std::make_unique<platform::FakeClock>();
      fake_->SetLocalNow(*start, 0);
    }
  }
  double MonotonicSeconds() const override { return fake_ ? fake_->MonotonicSeconds() : real_.MonotonicSeconds(); }
  platform::DateTime UtcNow() const override { return fake_ ? fake_->UtcNow() : real_.UtcNow(); }
  platform::DateTime LocalNow() const override { return fake_ ? fake_->LocalNow() : real_.LocalNow(); }
  void Advance(double seconds) {
    if (fake_) fake_->Advance(seconds);
  }

 private:
  platform::DesktopClock real_;
  std::unique_ptr<platform::FakeClock> fake_;
};

}  // namespace vork::cli
