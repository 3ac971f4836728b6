// Image: a sprite by name with a tint. The front-end draws the sprite's picture from the game's icon table
// (content/Icons.h); a sprite without one, or none, is a plain tile.
#pragma once

#include <string>

#include "ui/Color.h"
#include "ui/Element.h"

namespace vork::ui {

class Image final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::Image;
  Image(std::string name, Rect rect, std::string sprite = {}, Color tint = {});

  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  const std::string& Sprite() const { return sprite_; }

  Color color;
  float fillAmount = 1;    // 0..1, filled from the left (bars and cooldowns)
  bool greyscale = false;  // the grey material of locked items
  std::string material;    // a named drawing material ("" for the default look)
  bool rounded = true;
  float rotation = 0;  // degrees clockwise about the centre (a drawn picture turns; a plain tile does not)

 private:
  std::string sprite_;
};

}  // namespace vork::ui
