// The game's "uniform single-precision draw": a float between two ends, both included (IRandom::Range, whose
// construction is fixed in XoshiroRandom), widened to double, with the two ways the game scales one. Every
// spawn and fight draw goes through these, so a test swaps the source (ScriptedRandom) and nothing else.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/Random.h"

namespace vork::platform {

inline double UniformDraw(IRandom& random, float lo, float hi) { return static_cast<double>(random.Range(lo, hi)); }

// The draw times a factor in single precision, then widened.
inline double UniformDrawSingleProduct(IRandom& random, float lo, float hi, float factor) {
  return static_cast<double>(random.Range(lo, hi) * factor);
}

// The draw widened, then times a factor in double precision.
inline double UniformDrawDoubleProduct(IRandom& random, float lo, float hi, double factor) {
  return static_cast<double>(random.Range(lo, hi)) * factor;
}

// A source that hands out queued answers, for tests: a float draw takes the next one, either a value returned
// as it is (Push) or a fraction f of the range, lo + (hi - lo) * f in single precision (PushFraction); an empty
// queue gives the lower end. Integer draws give their lower end. Draws() counts the float draws made.
class ScriptedRandom final : public IRandom {
 public:
  void Push(float value) { queue_.push_back({value, false}); }
  void PushFraction(float fraction) { queue_.push_back({fraction, true}); }
  float Range(float min, float max) override {
    ++draws_;
    if (queue_.empty()) return min;
    const Answer a = queue_.front();
    queue_.pop_front();
    return a.fraction ? min + (max - min) * a.value : a.value;
  }
  int Range(int min, int /*max*/) override { return min; }
  std::size_t Draws() const { return draws_; }

 private:
  struct Answer {
    float value;
    bool fraction;
  };
  std::deque<Answer> queue_;
  std::size_t draws_ = 0;
};

}  // namespace vork::platform
