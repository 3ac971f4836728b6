// PulsingHighlight: an element whose visibility group breathes — its opacity climbs from 0 to `swing` at
// `speed` per second, falls back at the same speed, and repeats (with the defaults a four-second cycle; an
// opacity above 1 draws fully opaque). The attention markers use it.
#pragma once

#include "ui/Element.h"

namespace vork::ui {

class PulsingHighlight {
 public:
  explicit PulsingHighlight(Element& target, float speed = 1, float swing = 2)
      : v1(speed), v2(swing), target_(target.Ref()) {}

  // The opacity at `seconds` since the game started.
  void Update(double seconds);
  // t bounced between 0 and `length`: up for `length`, down for `length`.
  static float PingPong(float t, float length);

  float v1, v2;

 private:
  ElementRef target_;
};

}  // namespace vork::ui
