// A lock cover's hover text (screen::LockCover): what lifts it.
#pragma once

#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork::screen {

// The cover still lets the pointer through to what it covers: the text shows, the click goes on.
inline void LockReason(ui::Element& cover, std::string_view why) {
  if (cover.Tooltip() != why) cover.SetTooltip(std::string(why));
  cover.pointerTarget = false;
}

}  // namespace vork::screen
