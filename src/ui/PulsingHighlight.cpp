/*
 * Sets the target group's alpha to a triangle wave of the given time.
 */
#include "ui/PulsingHighlight.h"

#include <cmath>

namespace vork::ui {

float PulsingHighlight::PingPong(float t, float length) {
  if (!(length > 0)) return 0;
  const float cycle = std::fmod(std::fabs(t), 2 * length);
  // With length 2, t = 3 gives 4 - 3 = 1.
  return cycle <= length ? cycle : 2 * length - cycle;
}

void PulsingHighlight::Update(double seconds) {
  if (Element* e = target_.get()) e->Group().alpha = PingPong(v1 * static_cast<float>(seconds), v2);
}

}  // namespace vork::ui
