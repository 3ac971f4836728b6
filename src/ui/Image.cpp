// Image: nothing beyond its fields.
#include "ui/Image.h"

namespace vork::ui {

Image::Image(std::string name, Rect r, std::string sprite, Color tint)
    : Element(std::move(name), r, ElementKind::Image), color(tint), sprite_(std::move(sprite)) {}

}  // namespace vork::ui
