// FloatingNotification: the small popup that rises over a slime and fades when it earns a reward or deals
// damage: a filled icon over its empty outline and the amount. It is a pooled display item (ObjectPooler):
// it lives 2 s from Setup, the last 0.25 s fading out, then deactivates, which hands it back to its pool.
// The screen that shows popups ticks its layer once per frame (UpdateAll).
#pragma once

#include <string>
#include <string_view>

#include "ui/Color.h"
#include "ui/Element.h"

namespace vork {

namespace ui {
class Image;
class Label;
}  // namespace ui

class FloatingNotification : public ui::Element {
 public:
  FloatingNotification(std::string name, ui::Rect rect);

  static constexpr float kRiseSpeed = 50;       // units per second, upwards
  static constexpr float kFadeSeconds = 0.25f;  // opacity 4 x fadeTime below this

  // Prepares and shows the popup: `fill` (a sprite; empty shows no filled icon) over `notfill`, `text` in
  // white, the filled icon tinted `c`.
  void Setup(ui::Color c, std::string_view fill, std::string_view notfill, std::string_view text, float fadeTime);
  // Adds to the running total and shows "+" and the total in the short form (limit 4, 3 decimals); the
  // time left is not extended.
  void AddDamage(double dam);
  // One frame while active: less time left, a little higher, fading in its last 0.25 s, and inactive
  // (free in its pool) once the time is up.
  void Update(float deltaTime);
  // Updates every active popup directly under `layer` (the parent their pool places them under).
  static void UpdateAll(ui::Element& layer, float deltaTime);

  ui::VisibilityGroup& cg() { return Group(); }

  ui::Color fillColor;
  ui::Image& ImageFilled;
  ui::Image& ImageNotFilled;
  ui::Label& AwardText;
  float fadeTime = 2;      // seconds left
  double DamageCount = 0;  // the running total shown
};

}  // namespace vork
